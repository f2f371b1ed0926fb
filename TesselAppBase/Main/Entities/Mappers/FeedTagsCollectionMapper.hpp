#pragma once

#include "Outside/Endpointry/DTOs/FeedRecommendedCollectionDTO.hpp"
#include "Outside/Entityset/FeedTagsCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order.
struct FeedTagsCollectionMapper {
    FeedTagsCollectionMapper() = delete;

    static Entityset::FeedTagsCollection toEntity(const Endpointry::FeedRecommendedCollectionDTO& dto);
};

} // namespace TesselAppBase
