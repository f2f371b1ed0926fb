/*
 * Carries recipes and users found by one search as two separate lists, with one shared extra and a
 * coding key for each member.
 */
#pragma once

#include "Outside/Entityset/PagableByOffsetExtra.hpp"
#include "Outside/Entityset/RecipePreview.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of search results, by kind, with the page's paging information.
struct PagedSearchResults {
    std::vector<RecipePreview> recipes{};
    std::vector<UserThumbnail> users{};
    // There is one extra for both lists, so its totalCount and links are not split between recipes
    // and users.
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedSearchResults&, const PagedSearchResults&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("recipes", &PagedSearchResults::recipes), Foundation::key("users", &PagedSearchResults::users),
        Foundation::key("extra", &PagedSearchResults::extra));
};

} // namespace Entityset
