#pragma once

#include "Outside/Endpointry/DTOs/FeedUserDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A tip inside a feed collection, with its author embedded.
struct FeedEnrichedTipDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<Foundation::Date> publishedAt{};
    FeedUserDTO user;
    std::optional<std::string> mainDescription{};
    std::vector<std::string> descriptions{};
    std::optional<ImageDTO> coverImage{};
    std::vector<ImageDTO> images{};

    friend bool operator==(const FeedEnrichedTipDTO&, const FeedEnrichedTipDTO&) = default;

    // Keys "id", "title", "published_at", "user", "main_description", "descriptions",
    // "cover_image", "images". Decoded by hand because the embedded author is.
    static FeedEnrichedTipDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
