#include "TesselAppBase/Main/Entities/Mappers/PagedBookmarksMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedBookmarks
PagedBookmarksMapper::toEntity(const Endpointry::BookmarkWithCooksnapCommentsResultDTO& dto) {
    std::vector<Entityset::Bookmark> bookmarks;
    bookmarks.reserve(dto.result.size());
    for (const auto& bookmark : dto.result) bookmarks.push_back(BookmarkMapper::toEntity(bookmark));
    return Entityset::PagedBookmarks{.values = std::move(bookmarks),
                                     .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
