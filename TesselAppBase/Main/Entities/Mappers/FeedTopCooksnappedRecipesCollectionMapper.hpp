#pragma once

#include "Outside/Endpointry/DTOs/FeedTopCooksnappedRecipesCollectionDTO.hpp"
#include "Outside/Entityset/FeedTopCooksnappedRecipesCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order.
struct FeedTopCooksnappedRecipesCollectionMapper {
    FeedTopCooksnappedRecipesCollectionMapper() = delete;

    static Entityset::FeedTopCooksnappedRecipesCollection toEntity(const Endpointry::FeedTopCooksnappedRecipesCollectionDTO& dto);
};

} // namespace TesselAppBase
