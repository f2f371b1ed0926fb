#pragma once

#include "Outside/Endpointry/DTOs/FeedRecommendedCollectionItemDTO.hpp"
#include "Outside/Entityset/FeedRecommendedCollectionItem.hpp"

namespace TesselAppBase {

// Entries of a tags collection; an entry without image stays without.
struct FeedRecommendedCollectionItemMapper {
    FeedRecommendedCollectionItemMapper() = delete;

    static Entityset::FeedRecommendedCollectionItem toEntity(const Endpointry::FeedRecommendedCollectionItemDTO& dto);
};

} // namespace TesselAppBase
