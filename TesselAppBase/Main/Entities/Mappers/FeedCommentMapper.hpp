#pragma once

#include "Outside/Endpointry/DTOs/FeedCommentDTO.hpp"
#include "Outside/Entityset/FeedComment.hpp"

namespace TesselAppBase {

// A side-loaded comment with its already resolved author. Unlike the plain comment mapper
// there is no default click action: a missing or unknown one throws
// DTOMapperError::invalidFeedCommentClickActionMessage before anything else is mapped.
struct FeedCommentMapper {
    FeedCommentMapper() = delete;

    static Entityset::FeedComment toEntity(const Endpointry::FeedCommentDTO& dto, const Entityset::FeedUser& user);
};

} // namespace TesselAppBase
