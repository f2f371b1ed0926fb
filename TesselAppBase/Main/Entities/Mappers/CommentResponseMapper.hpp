#pragma once

#include "Outside/Endpointry/DTOs/CommentWithMetadataResultDTO.hpp"
#include "Outside/Entityset/CommentResponse.hpp"

namespace TesselAppBase {

// One comment with its reaction data. A reaction count that cannot be mapped fails the whole
// response with ReactionCountMapper's DTOMapperError.
struct CommentResponseMapper {
    CommentResponseMapper() = delete;

    static Entityset::CommentResponse toEntity(const Endpointry::CommentWithMetadataResultDTO& dto);

private:
    static Entityset::CommentResponse::Extra extra(const Endpointry::ReactionExtraMetadataDTO& dto);
};

} // namespace TesselAppBase
