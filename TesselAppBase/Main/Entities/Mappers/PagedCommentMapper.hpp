#pragma once

#include "Outside/Endpointry/DTOs/CommentRepliesResultDTO.hpp"
#include "Outside/Endpointry/DTOs/CommentsResultDTO.hpp"
#include "Outside/Entityset/PagedComment.hpp"

namespace TesselAppBase {

// Cursor pages of comments and of replies. The extra is always set; a reaction or a reaction
// count that cannot be mapped fails the page with the reaction mappers' DTOMapperError,
// reactions being mapped first.
struct PagedCommentMapper {
    PagedCommentMapper() = delete;

    static Entityset::PagedComment toEntity(const Endpointry::CommentsResultDTO& dto);
    static Entityset::PagedComment toEntity(const Endpointry::CommentRepliesResultDTO& dto);

private:
    static Entityset::PagedCommentExtra extra(const Endpointry::CommentsResultDTO::Extra& dto);
    static Entityset::PagedCommentExtra extra(const Endpointry::CommentRepliesResultDTO::Extra& dto);
};

} // namespace TesselAppBase
