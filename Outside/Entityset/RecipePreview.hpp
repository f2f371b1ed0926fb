/*
 * Gathers a recipe's identifier, title, author and picture as a comparable value with its coding
 * keys. The author is held only as an identifier, with no name or picture.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// The bare preview of a recipe: its title, author and cropped picture.
struct RecipePreview {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::int64_t userId = 0;
    // Each offset is optional apart from the image, so nothing here ties the three together; check
    // each one before use.
    std::optional<double> imageVerticalOffset{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<Image> image{};

    friend bool operator==(const RecipePreview&, const RecipePreview&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipePreview::id), Foundation::key("title", &RecipePreview::title),
        Foundation::key("user_id", &RecipePreview::userId),
        Foundation::key("image_vertical_offset", &RecipePreview::imageVerticalOffset),
        Foundation::key("image_horizontal_offset", &RecipePreview::imageHorizontalOffset),
        Foundation::key("image", &RecipePreview::image));
};

} // namespace Entityset
