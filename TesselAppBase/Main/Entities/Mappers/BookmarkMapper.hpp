#pragma once

#include "Outside/Endpointry/DTOs/BookmarkDTO.hpp"
#include "Outside/Endpointry/DTOs/BookmarkWithCooksnapCommentDTO.hpp"
#include "Outside/Entityset/Bookmark.hpp"

namespace TesselAppBase {

// Saved recipes. Never fails: the identifier and recipe are always set, the visit date is passed
// through.
struct BookmarkMapper {
    BookmarkMapper() = delete;

    // Without cooksnap comments: the list stays absent.
    static Entityset::Bookmark toEntity(const Endpointry::BookmarkDTO& dto);
    // The cooksnap comments always set, in the API's order; none gives an empty list.
    static Entityset::Bookmark toEntity(const Endpointry::BookmarkWithCooksnapCommentDTO& dto);
};

} // namespace TesselAppBase
