#pragma once

#include "Outside/Endpointry/DTOs/FeedChallengesCollectionDTO.hpp"
#include "Outside/Entityset/FeedChallengesCollection.hpp"

namespace TesselAppBase {

// The collection's identifier is its own reference's; elements keep their order.
struct FeedChallengesCollectionMapper {
    FeedChallengesCollectionMapper() = delete;

    static Entityset::FeedChallengesCollection toEntity(const Endpointry::FeedChallengesCollectionDTO& dto);
};

} // namespace TesselAppBase
