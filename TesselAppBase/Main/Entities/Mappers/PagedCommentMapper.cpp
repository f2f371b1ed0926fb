/*
 * Maps two different results, comments and replies, to the same PagedComment entity. Each toEntity
 * sends its list through the shared comments() helper and its extra through the extra() overload
 * for its type, and both overloads end in the same cursorPageExtra template.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedCommentMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CursorPageExtraMapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

namespace {

std::vector<Entityset::Comment> comments(const std::vector<Endpointry::CommentDTO>& dtos) {
    auto values = detail::mapList<CommentMapper>(dtos);
    return values;
}

} // namespace

Entityset::PagedComment PagedCommentMapper::toEntity(const Endpointry::CommentsResultDTO& dto) {
    // The list is mapped before the extra, so an exception from a comment leaves before the extra
    // is looked at.
    auto values = comments(dto.result);
    return Entityset::PagedComment{.values = std::move(values), .extra = extra(dto.extra)};
}

Entityset::PagedComment PagedCommentMapper::toEntity(const Endpointry::CommentRepliesResultDTO& dto) {
    auto values = comments(dto.result);
    return Entityset::PagedComment{.values = std::move(values), .extra = extra(dto.extra)};
}

Entityset::PagedCommentExtra PagedCommentMapper::extra(const Endpointry::CommentsResultDTO::Extra& dto) {
    return detail::cursorPageExtra<Entityset::PagedCommentExtra>(dto);
}

// The two Extra types are distinct, hence a second overload with the same body.
Entityset::PagedCommentExtra PagedCommentMapper::extra(const Endpointry::CommentRepliesResultDTO::Extra& dto) {
    return detail::cursorPageExtra<Entityset::PagedCommentExtra>(dto);
}

} // namespace TesselAppBase
