#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A reaction side-loaded with a feed page: which emoji.
struct FeedReactionDTO {
    std::int64_t id = 0;
    std::string emoji{};

    friend bool operator==(const FeedReactionDTO&, const FeedReactionDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedReactionDTO::id),
                                                              Foundation::key("emoji", &FeedReactionDTO::emoji));
};

} // namespace Endpointry
