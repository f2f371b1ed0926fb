#pragma once

#include "Outside/Endpointry/DTOs/CooksnapPreviewDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedUserDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A recipe with cooksnaps made from it, with its author embedded.
struct FeedRecipeWithCooksnapsDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::vector<CooksnapPreviewDTO> cooksnaps{};
    std::int64_t cooksnapsCount = 0;
    FeedUserDTO user;
    std::optional<ImageDTO> image{};

    friend bool operator==(const FeedRecipeWithCooksnapsDTO&, const FeedRecipeWithCooksnapsDTO&) = default;

    // Keys "id", "title", "cooksnaps", "cooksnaps_count", "user", "image"; decoded by hand
    // because the embedded author is.
    static FeedRecipeWithCooksnapsDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
