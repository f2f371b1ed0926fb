/*
 * Maps a feed comment around an author that the caller has already found, checking the click
 * action first and mapping the attachments only once that check has passed.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentClickActionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedComment FeedCommentMapper::toEntity(const Endpointry::FeedCommentDTO& dto,
                                                   const Entityset::FeedUser& user) {
    // Stays empty in two cases, an action that is absent and one whose text the model does not
    // know, so the single test below catches both.
    std::optional<Entityset::Comment::ClickAction> clickAction;
    if (dto.clickAction) clickAction = CommentClickActionMapper::toEntity(*dto.clickAction);
    if (!clickAction) throw DTOMapperError(DTOMapperError::invalidFeedCommentClickActionMessage);

    auto attachments = detail::mapList<FeedCommentAttachmentMapper>(dto.attachments);

    // The dereference of clickAction relies on the throw above.
    return Entityset::FeedComment{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .user = user,
        .createdAt = dto.createdAt,
        .cursor = dto.cursor,
        .clickAction = *clickAction,
        .commentsCount = dto.commentsCount,
        .attachments = std::move(attachments),
    };
}

} // namespace TesselAppBase
