#pragma once

#include "Outside/Endpointry/DTOs/BookmarkWithCooksnapCommentsResultDTO.hpp"
#include "Outside/Entityset/PagedBookmarks.hpp"

namespace TesselAppBase {

// The page of saved recipes, in the API's order; the extra is always set, without the page's
// translated-recipe data. Never fails.
struct PagedBookmarksMapper {
    PagedBookmarksMapper() = delete;

    static Entityset::PagedBookmarks toEntity(const Endpointry::BookmarkWithCooksnapCommentsResultDTO& dto);
};

} // namespace TesselAppBase
