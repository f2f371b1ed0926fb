/*
 * Turns a feed result into one entity page. The side-loaded data from the extra is wrapped first
 * and handed to FeedItemMapper along with each item; the reactions and their counts are mapped
 * next, and everything is then gathered in the page.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CursorLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionMapper.hpp"

namespace TesselAppBase {

Entityset::PagedFeedItems PagedFeedItemsMapper::toEntity(const Endpointry::FeedItemsResultDTO& dto) {
    const auto& extra = dto.extra;
    // Must exist before the items are mapped. It is local to this call, so nothing returned may
    // keep a reference to it.
    FeedSideLoadedData data(extra.data);
    auto items = detail::mapList<FeedItemMapper>(dto.result, data);

    // Mapped after the items, so an item's exception wins over one from a reaction.
    auto reactions = detail::mapList<ReactionMapper>(extra.currentUserReactions);
    auto counts = detail::mapList<ReactionCountMapper>(extra.reactionCounts);

    // The before cursor is always left absent; only the after cursor is taken from the extra.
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
