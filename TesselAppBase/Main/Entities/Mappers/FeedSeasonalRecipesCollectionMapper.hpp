#pragma once

#include "Outside/Endpointry/DTOs/FeedSeasonalRecipesCarouselDTO.hpp"
#include "Outside/Entityset/FeedSeasonalRecipesCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order. The first element that throws fails the collection.
struct FeedSeasonalRecipesCollectionMapper {
    FeedSeasonalRecipesCollectionMapper() = delete;

    static Entityset::FeedSeasonalRecipesCollection toEntity(const Endpointry::FeedSeasonalRecipesCarouselDTO& dto);
};

} // namespace TesselAppBase
