#pragma once

#include "Outside/Endpointry/DTOs/FeedCooksnapCollectionDTO.hpp"
#include "Outside/Entityset/FeedCooksnapsCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order.
struct FeedCooksnapsCollectionMapper {
    FeedCooksnapsCollectionMapper() = delete;

    static Entityset::FeedCooksnapsCollection toEntity(const Endpointry::FeedCooksnapCollectionDTO& dto);
};

} // namespace TesselAppBase
