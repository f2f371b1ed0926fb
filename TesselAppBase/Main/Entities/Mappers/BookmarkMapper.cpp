/*
 * Builds one bookmark entity from two kinds of server record, with the recipe always going through
 * RecipeMapper. The results differ only in the cooksnap comments.
 */
#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::Bookmark BookmarkMapper::toEntity(const Endpointry::BookmarkDTO& dto) {
    // An absent list says the record carries no comments field, which a reader can tell apart from
    // the empty list the other overload gives.
    return Entityset::Bookmark{
        .id = dto.id,
        .recipe = RecipeMapper::toEntity(dto.recipe),
        .visitedAt = dto.visitedAt,
        .cooksnapComments = std::nullopt,
    };
}

Entityset::Bookmark BookmarkMapper::toEntity(const Endpointry::BookmarkWithCooksnapCommentDTO& dto) {
    auto comments = detail::mapList<CommentMapper>(dto.cooksnapComments);
    return Entityset::Bookmark{
        .id = dto.id,
        .recipe = RecipeMapper::toEntity(dto.recipe),
        .visitedAt = dto.visitedAt,
        .cooksnapComments = std::move(comments),
    };
}

} // namespace TesselAppBase
