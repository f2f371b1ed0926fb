/*
 * Maps comments and their threads through one private function, comment(), which takes the part
 * shared by the transfer types and, separately, the reply list to use. Nested replies come back in
 * through the CommentDTO overload, so the recursion ends at comments whose list is absent or
 * empty.
 */
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentClickActionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentCommentableMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <utility>

namespace TesselAppBase {

Entityset::Comment CommentMapper::toEntity(const Endpointry::CommentDTO& dto) { return comment(dto, dto.replies); }

Entityset::Comment CommentMapper::toEntity(const Endpointry::CommentWithoutRepliesDTO& dto) {
    // Passing nullopt, not an empty list, keeps "no replies given" distinct from a thread that has
    // none.
    return comment(dto, std::nullopt);
}

Entityset::Comment CommentMapper::comment(const Endpointry::BaseCommentDTO& dto,
                                          const std::optional<std::vector<Endpointry::CommentDTO>>& replies) {
    auto attachments = detail::mapList<CommentAttachmentMapper>(dto.attachments);

    // Two layers: the optional is mapped first and its list inside the lambda, so an empty list
    // stays present and empty.
    auto mappedReplies =
        detail::mapOptional(replies, [](const auto& list) { return detail::mapList<CommentMapper>(list); });

    auto mentions = detail::mapList<MentionMapper>(dto.mentions);

    // The first value_or covers an absent action, the second a raw text the model does not know.
    const auto clickAction =
        CommentClickActionMapper::toEntity(dto.clickAction.value_or(Endpointry::ClickActionDTO::showThread))
            .value_or(Entityset::Comment::ClickAction::showThread);

    // Both reply counts are copied, not computed from the mapped list, so they need not match its
    // size.
    return Entityset::Comment{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .user = UserMapper::toEntity(dto.user),
        .createdAt = dto.createdAt,
        .editedAt = dto.editedAt,
        .parentId = dto.parentId,
        .repliesCount = dto.repliesCount,
        .totalRepliesCount = dto.totalRepliesCount,
        .cursor = dto.cursor,
        .label = dto.label ? commentLabel(*dto.label) : std::nullopt,
        .attachments = std::move(attachments),
        .replies = std::move(mappedReplies),
        .mentions = std::move(mentions),
        .clickAction = clickAction,
        .commentable = CommentCommentableMapper::toEntity(dto.commentable),
        .root = dto.root,
    };
}

std::optional<Entityset::Comment::Label> CommentMapper::commentLabel(const Endpointry::CommentLabelDTO& dto) {
    return Entityset::Comment::Label::fromRawValue(dto.rawValue());
}

} // namespace TesselAppBase
