/*
 * Pairs a page's bookmarks with optional paging data, so the values can stand without a total or
 * links.
 */
#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of saved recipes.
struct PagedBookmarks {
    std::vector<Bookmark> values{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedBookmarks&, const PagedBookmarks&) = default;
};

} // namespace Entityset
