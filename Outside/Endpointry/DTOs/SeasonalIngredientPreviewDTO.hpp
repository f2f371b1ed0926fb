/*
 * Pairs an ingredient's id and name with a nested picture object, all three matched to JSON keys
 * by codingKeys.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// An ingredient in season, with its picture.
struct SeasonalIngredientPreviewDTO {
    std::int64_t id = 0;
    std::string name{};
    // Held directly rather than as an optional, so a default ImageDTO is what stands for no
    // picture in a default-made value.
    ImageDTO image{};

    friend bool operator==(const SeasonalIngredientPreviewDTO&, const SeasonalIngredientPreviewDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &SeasonalIngredientPreviewDTO::id),
                               Foundation::key("name", &SeasonalIngredientPreviewDTO::name),
                               Foundation::key("image", &SeasonalIngredientPreviewDTO::image));
};

} // namespace Endpointry
