#pragma once

#include "Outside/Endpointry/DTOs/ContestDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed collection of challenges.
// Its own reference is the object's own "id" and "type".
struct FeedChallengesCollectionDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<ContestDTO> challenges{};

    friend bool operator==(const FeedChallengesCollectionDTO&, const FeedChallengesCollectionDTO&) = default;

    // Keys "id", "type", "title", "challenges".
    static FeedChallengesCollectionDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
