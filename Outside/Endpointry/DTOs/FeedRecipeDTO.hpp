#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/CodingKeys.hpp"
#include "Platform/Foundation/URL.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// A recipe side-loaded with a feed page.
struct FeedRecipeDTO {
    std::int64_t id = 0;
    // The recipe's page. The API always sends it; optional only because a URL has no empty value.
    std::optional<Foundation::URL> url{};
    std::optional<ImageDTO> image{};

    friend bool operator==(const FeedRecipeDTO&, const FeedRecipeDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedRecipeDTO::id),
                                                              Foundation::key("url", &FeedRecipeDTO::url),
                                                              Foundation::key("image", &FeedRecipeDTO::image));
};

} // namespace Endpointry
