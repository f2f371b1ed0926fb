/*
 * Builds a feed item from its DTO: the type is checked, then each activity has its actor, subject
 * and via references resolved, and the context is copied last. All activities of the item share
 * one index, and a caller mapping a whole page can pass the same index for every item. Subject and
 * via go through FeedItemDataMapper, the actor through FeedUserMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedItemMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

namespace {

Entityset::FeedItem::Activity activity(const Endpointry::FeedActivityDTO& dto, FeedSideLoadedData& data) {
    std::optional<Entityset::FeedUser> actor;
    // Resolved before subject and via, so a throw from the actor is the one that gets out.
    if (dto.actor) actor = FeedUserMapper::toEntity(*dto.actor, data);
    std::optional<Entityset::FeedItem::Verb> verb;
    if (dto.verb) verb = Entityset::FeedItem::Verb::fromRawValue(dto.verb->rawValue());
    // The actor's reference goes along because a comment takes its author from it. In an activity
    // without actor, a comment as subject or via comes out empty while the activity itself stays.
    auto subject = FeedItemDataMapper::toEntity(dto.subject, dto.actor, data);
    auto via = FeedItemDataMapper::toEntity(dto.via, dto.actor, data);
    return Entityset::FeedItem::Activity{
        .id = dto.id,
        .actor = std::move(actor),
        .verb = verb,
        .subject = std::move(subject),
        .via = std::move(via),
        .occurredAt = dto.occurredAt,
    };
}

// Only the number of labels survives: three labels of whatever kind become three recommended ones,
// and an empty list stays empty.
Entityset::FeedItem::Context context(const Endpointry::FeedItemDTO::Context& dto) {
    // Every label shows the same way, whatever the API sent.
    return Entityset::FeedItem::Context{
        .origin = dto.origin.rawValue(),
        .score = dto.score,
        .seen = dto.seen,
        .labels = std::vector<Entityset::FeedItem::Context::Label>(dto.labels.size(),
                                                                   Entityset::FeedItem::Context::Label::recommended),
        .featured = dto.featured,
    };
}

} // namespace

Entityset::FeedItem FeedItemMapper::toEntity(const Endpointry::FeedItemDTO& dto,
                                             const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedItem FeedItemMapper::toEntity(const Endpointry::FeedItemDTO& dto, FeedSideLoadedData& data) {
    auto type = Entityset::FeedItem::FeedItemType::fromRawValue(dto.type.rawValue());
    // Thrown before any activity is resolved, so an item of unknown type costs no lookups and its
    // activities' errors never hide this one.
    if (!type) throw DTOMapperError(DTOMapperError::invalidFeedItemTypeMessage);
    auto activities = detail::mapList(dto.activities, [&](const auto& element) { return activity(element, data); });
    return Entityset::FeedItem{
        .id = dto.id,
        .feedItemType = *type,
        .activities = std::move(activities),
        .totalActivityCount = dto.totalActivityCount,
        .occurredAt = dto.occurredAt,
        .context = context(dto.context),
    };
}

} // namespace TesselAppBase
