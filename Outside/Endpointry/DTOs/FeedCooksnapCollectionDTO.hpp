#pragma once

#include "Outside/Endpointry/DTOs/CommentWithoutRepliesDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed collection of cooksnaps.
// Its own reference is the object's own "id" and "type".
struct FeedCooksnapCollectionDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<CommentWithoutRepliesDTO> cooksnaps{};

    friend bool operator==(const FeedCooksnapCollectionDTO&, const FeedCooksnapCollectionDTO&) = default;

    // Keys "id", "type", "title", "cooksnaps".
    static FeedCooksnapCollectionDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
