#pragma once

#include "Outside/Entityset/PagableByOffsetExtra.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of users in their small form, such as the users the signed-in user has blocked.
struct PagedUserThumbnails {
    std::vector<UserThumbnail> values{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedUserThumbnails&, const PagedUserThumbnails&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &PagedUserThumbnails::values),
                               Foundation::key("extra", &PagedUserThumbnails::extra));
};

} // namespace Entityset
