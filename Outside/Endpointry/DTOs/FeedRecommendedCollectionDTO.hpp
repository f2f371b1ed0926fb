#pragma once

#include "Outside/Endpointry/DTOs/FeedRecommendedCollectionItemDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed collection of recommended entries; only the tags kind is shown.
// Its own reference is the object's own "id" and "type".
struct FeedRecommendedCollectionDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<FeedRecommendedCollectionItemDTO> items{};

    friend bool operator==(const FeedRecommendedCollectionDTO&, const FeedRecommendedCollectionDTO&) = default;

    // Keys "id", "type", "title", "items".
    static FeedRecommendedCollectionDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
