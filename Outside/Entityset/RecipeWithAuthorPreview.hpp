/*
 * Describes a recipe by title, optional picture and embedded author as one comparable value. Its
 * coding keys match the member names, and the author is coded as a nested UserThumbnail.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// A recipe's preview with its author.
struct RecipeWithAuthorPreview {
    std::int64_t id = 0;
    std::string title{};
    std::optional<Image> image{};
    UserThumbnail user{};

    // The author and image take part too, so the same recipe with a changed author thumbnail
    // compares unequal.
    friend bool operator==(const RecipeWithAuthorPreview&, const RecipeWithAuthorPreview&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &RecipeWithAuthorPreview::id),
                                                              Foundation::key("title", &RecipeWithAuthorPreview::title),
                                                              Foundation::key("image", &RecipeWithAuthorPreview::image),
                                                              Foundation::key("user", &RecipeWithAuthorPreview::user));
};

} // namespace Entityset
