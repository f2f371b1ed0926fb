/*
 * Joins one comment, mapped by CommentMapper, with the reaction data that came beside it, mapped
 * by extra().
 */
#include "TesselAppBase/Main/Entities/Mappers/CommentResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::CommentResponse CommentResponseMapper::toEntity(const Endpointry::CommentWithMetadataResultDTO& dto) {
    auto result = CommentMapper::toEntity(dto.result);
    return Entityset::CommentResponse{.result = std::move(result), .extra = extra(dto.extra)};
}

Entityset::CommentResponse::Extra CommentResponseMapper::extra(const Endpointry::ReactionExtraMetadataDTO& dto) {
    // This is the step that can throw on a bad count; it runs before the reacters are mapped, and
    // no partial extra is returned.
    auto counts = detail::mapList<ReactionCountMapper>(dto.reactionCounts);

    auto reacters = detail::mapList<UserThumbnailMapper>(dto.relevantReacters);

    // The current user's reactions are copied as sent, unlike in cursorPageExtra, where they go
    // through ReactionMapper.
    return Entityset::CommentResponse::Extra{
        .reactionCounts = std::move(counts),
        .currentUserReactions = dto.currentUserReactions,
        .relevantReacters = std::move(reacters),
    };
}

} // namespace TesselAppBase
