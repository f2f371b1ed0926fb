/*
 * Holds one entry of a recommended collection as fields that all have defaults, which lets a table
 * of coding keys describe it without a hand-written decode.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// One entry of a recommended collection: a tag to search for.
struct FeedRecommendedCollectionItemDTO {
    std::int64_t id = 0;
    std::string name{};
    // The image, search keyword and type may each be absent, so check them before use; id and name
    // have plain defaults, 0 and empty text.
    std::optional<ImageDTO> image{};
    std::optional<std::string> searchKeyword{};
    std::optional<std::string> type{};

    friend bool operator==(const FeedRecommendedCollectionItemDTO&, const FeedRecommendedCollectionItemDTO&) = default;

    // Only "search_keyword" is spelled differently from its member.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedRecommendedCollectionItemDTO::id),
        Foundation::key("name", &FeedRecommendedCollectionItemDTO::name),
        Foundation::key("image", &FeedRecommendedCollectionItemDTO::image),
        Foundation::key("search_keyword", &FeedRecommendedCollectionItemDTO::searchKeyword),
        Foundation::key("type", &FeedRecommendedCollectionItemDTO::type));
};

} // namespace Endpointry
