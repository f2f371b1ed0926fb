#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentClickActionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentCommentableMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <utility>

namespace TesselAppBase {

Entityset::Comment CommentMapper::toEntity(const Endpointry::CommentDTO& dto) { return comment(dto, dto.replies); }

Entityset::Comment CommentMapper::toEntity(const Endpointry::CommentWithoutRepliesDTO& dto) {
    return comment(dto, std::nullopt);
}

Entityset::Comment CommentMapper::comment(const Endpointry::BaseCommentDTO& dto,
                                          const std::optional<std::vector<Endpointry::CommentDTO>>& replies) {
    std::vector<Entityset::CommentAttachment> attachments;
    attachments.reserve(dto.attachments.size());
    for (const auto& attachment : dto.attachments) attachments.push_back(CommentAttachmentMapper::toEntity(attachment));

    std::optional<std::vector<Entityset::Comment>> mappedReplies;
    if (replies) {
        mappedReplies.emplace();
        mappedReplies->reserve(replies->size());
        for (const auto& reply : *replies) mappedReplies->push_back(toEntity(reply));
    }

    std::vector<Entityset::Mention> mentions;
    mentions.reserve(dto.mentions.size());
    for (const auto& mention : dto.mentions) mentions.push_back(MentionMapper::toEntity(mention));

    const auto clickAction =
        CommentClickActionMapper::toEntity(dto.clickAction.value_or(Endpointry::ClickActionDTO::showThread))
            .value_or(Entityset::Comment::ClickAction::showThread);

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
