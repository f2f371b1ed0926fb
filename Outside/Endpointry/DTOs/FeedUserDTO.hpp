#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// A person side-loaded with a feed page. The profile page is required; a URL has no empty
// value, so the value is decoded by hand rather than through coding keys.
struct FeedUserDTO {
    std::int64_t id = 0;
    std::optional<std::string> name{};
    std::optional<ImageDTO> image{};
    Foundation::URL href;
    std::string kitovaId{};
    std::int64_t publishedCooksnapsCount = 0;
    std::int64_t publishedRecipesCount = 0;

    friend bool operator==(const FeedUserDTO&, const FeedUserDTO&) = default;

    // Keys "id", "name", "image", "href", "kitova_id", "published_cooksnaps_count",
    // "published_recipes_count"; a missing or invalid profile URL is a decoding error.
    static FeedUserDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
