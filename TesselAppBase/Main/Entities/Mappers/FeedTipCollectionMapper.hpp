#pragma once

#include "Outside/Endpointry/DTOs/FeedTipsCollectionDTO.hpp"
#include "Outside/Entityset/FeedTipsCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order.
struct FeedTipsCollectionMapper {
    FeedTipsCollectionMapper() = delete;

    static Entityset::FeedTipsCollection toEntity(const Endpointry::FeedTipsCollectionDTO& dto);
};

} // namespace TesselAppBase
