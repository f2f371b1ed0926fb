#pragma once

#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Entityset {

// The cooks the server suggests that the user follows.
struct SuggestedCooksResponse {
    std::vector<UserThumbnail> result{};

    friend bool operator==(const SuggestedCooksResponse&, const SuggestedCooksResponse&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &SuggestedCooksResponse::result));
};

} // namespace Entityset
