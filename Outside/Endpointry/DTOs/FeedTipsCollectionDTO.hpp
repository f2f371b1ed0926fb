#pragma once

#include "Outside/Endpointry/DTOs/FeedEnrichedTipDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed collection of tips, their authors embedded.
// Its own reference is the object's own "id" and "type".
struct FeedTipsCollectionDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<FeedEnrichedTipDTO> tips{};

    friend bool operator==(const FeedTipsCollectionDTO&, const FeedTipsCollectionDTO&) = default;

    // Keys "id", "type", "title", "tips".
    static FeedTipsCollectionDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
