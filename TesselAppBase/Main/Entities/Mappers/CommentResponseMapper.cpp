#include "TesselAppBase/Main/Entities/Mappers/CommentResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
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
    std::vector<Entityset::ReactionCount> counts;
    counts.reserve(dto.reactionCounts.size());
    for (const auto& count : dto.reactionCounts) counts.push_back(ReactionCountMapper::toEntity(count));

    std::vector<Entityset::UserThumbnail> reacters;
    reacters.reserve(dto.relevantReacters.size());
    for (const auto& reacter : dto.relevantReacters) reacters.push_back(UserThumbnailMapper::toEntity(reacter));

    return Entityset::CommentResponse::Extra{
        .reactionCounts = std::move(counts),
        .currentUserReactions = dto.currentUserReactions,
        .relevantReacters = std::move(reacters),
    };
}

} // namespace TesselAppBase
