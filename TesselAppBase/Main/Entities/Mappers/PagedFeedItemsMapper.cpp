#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CursorLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionMapper.hpp"

namespace TesselAppBase {

Entityset::PagedFeedItems PagedFeedItemsMapper::toEntity(const Endpointry::FeedItemsResultDTO& dto) {
    const auto& extra = dto.extra;
    FeedSideLoadedData data(extra.data);
    std::vector<Entityset::FeedItem> items;
    items.reserve(dto.result.size());
    for (const auto& item : dto.result) items.push_back(FeedItemMapper::toEntity(item, data));

    std::vector<Entityset::Reaction> reactions;
    reactions.reserve(extra.currentUserReactions.size());
    for (const auto& reaction : extra.currentUserReactions) reactions.push_back(ReactionMapper::toEntity(reaction));
    std::vector<Entityset::ReactionCount> counts;
    counts.reserve(extra.reactionCounts.size());
    for (const auto& count : extra.reactionCounts) counts.push_back(ReactionCountMapper::toEntity(count));

    return Entityset::PagedFeedItems{
        .values = std::move(items),
        .extra = Entityset::PagedFeedItems::Extra{
            .links = CursorLinksMapper::toEntity(extra.links),
            .before = std::nullopt,
            .after = extra.after,
            .bookmarkedRecipeIds = extra.bookmarkedRecipeIds,
            .followerUserIds = extra.followerUserIds,
            .followeeUserIds = extra.followeeUserIds,
            .totalUnseenItemsCount = extra.totalUnseenItemsCount,
            .feedSeen = extra.feedSeen,
            .currentUserReactions = std::move(reactions),
            .reactionCounts = std::move(counts),
        },
    };
}

} // namespace TesselAppBase
