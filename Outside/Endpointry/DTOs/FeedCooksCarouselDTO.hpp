#pragma once

#include "Outside/Endpointry/DTOs/FeedCookDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed carousel of cooks; their recipes' authors are references into the page.
// Its own reference is the object's own "id" and "type".
struct FeedCooksCarouselDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<FeedCookDTO> cooks{};

    friend bool operator==(const FeedCooksCarouselDTO&, const FeedCooksCarouselDTO&) = default;

    // Keys "id", "type", "title", "cooks".
    static FeedCooksCarouselDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
