/*
 * Turns a bookmarks result into an entity page: the list goes through BookmarkMapper, the extra
 * through PagableByOffsetExtraMapper, which keeps the total count and the links.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedBookmarksMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedBookmarks
PagedBookmarksMapper::toEntity(const Endpointry::BookmarkWithCooksnapCommentsResultDTO& dto) {
    // Held in a local so the finished vector can be moved into the page.
    auto bookmarks = detail::mapList<BookmarkMapper>(dto.result);
    return Entityset::PagedBookmarks{.values = std::move(bookmarks),
                                     .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
