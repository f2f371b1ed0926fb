/*
 * Describes a recipe by title, picture and embedded author as one comparable value, coded through
 * the keys listed at its end.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// A recipe's preview with its author and the crop of its picture.
struct RecipeThumbnailTitleAndUser {
    std::int64_t id = 0;
    std::string title{};
    std::optional<Image> image{};
    // The offsets and the image are separate optionals, so code that finds one present must not
    // assume the others are.
    std::optional<double> imageHorizontalOffset{};
    std::optional<double> imageVerticalOffset{};
    UserThumbnail user{};

    // Compares the offsets as exact doubles, so two recipes whose crops differ only by rounding
    // are unequal.
    friend bool operator==(const RecipeThumbnailTitleAndUser&, const RecipeThumbnailTitleAndUser&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipeThumbnailTitleAndUser::id),
        Foundation::key("title", &RecipeThumbnailTitleAndUser::title),
        Foundation::key("image", &RecipeThumbnailTitleAndUser::image),
        Foundation::key("image_horizontal_offset", &RecipeThumbnailTitleAndUser::imageHorizontalOffset),
        Foundation::key("image_vertical_offset", &RecipeThumbnailTitleAndUser::imageVerticalOffset),
        Foundation::key("user", &RecipeThumbnailTitleAndUser::user));
};

} // namespace Entityset
