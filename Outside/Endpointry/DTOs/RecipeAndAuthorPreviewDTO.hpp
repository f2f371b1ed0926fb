/*
 * Holds what a recipe preview needs along with its author, and maps each member to its JSON key.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// A recipe's preview with its author.
struct RecipeAndAuthorPreviewDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    // Both offsets and the image are separate optionals, so one can be present without the others.
    // An absent offset is also distinct from an offset of 0.0.
    std::optional<double> imageVerticalOffset{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<ImageDTO> image{};
    // The author is embedded as a thumbnail, where RecipePreviewDTO carries just the user's
    // number.
    UserThumbnailDTO user{};

    friend bool operator==(const RecipeAndAuthorPreviewDTO&, const RecipeAndAuthorPreviewDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipeAndAuthorPreviewDTO::id),
        Foundation::key("title", &RecipeAndAuthorPreviewDTO::title),
        Foundation::key("image_vertical_offset", &RecipeAndAuthorPreviewDTO::imageVerticalOffset),
        Foundation::key("image_horizontal_offset", &RecipeAndAuthorPreviewDTO::imageHorizontalOffset),
        Foundation::key("image", &RecipeAndAuthorPreviewDTO::image),
        Foundation::key("user", &RecipeAndAuthorPreviewDTO::user));
};

} // namespace Endpointry
