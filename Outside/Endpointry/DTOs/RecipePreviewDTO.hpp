/*
 * Holds a recipe preview that refers to its author by number only, and maps each member to its
 * JSON key. RecipeLinkDTO embeds it as an optional target.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The bare preview of a recipe, also the target of a recipe link.
struct RecipePreviewDTO {
    std::int64_t id = 0;
    // May be absent, which is not the same as an empty title.
    std::optional<std::string> title{};
    std::int64_t userId = 0;
    // The offsets do not depend on the image in this type, so test each one before use.
    std::optional<double> imageVerticalOffset{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<ImageDTO> image{};

    friend bool operator==(const RecipePreviewDTO&, const RecipePreviewDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipePreviewDTO::id), Foundation::key("title", &RecipePreviewDTO::title),
        Foundation::key("user_id", &RecipePreviewDTO::userId),
        Foundation::key("image_vertical_offset", &RecipePreviewDTO::imageVerticalOffset),
        Foundation::key("image_horizontal_offset", &RecipePreviewDTO::imageHorizontalOffset),
        Foundation::key("image", &RecipePreviewDTO::image));
};

} // namespace Endpointry
