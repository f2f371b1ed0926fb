/*
 * Bundles the texts, picture and recipes shown for one ingredient.
 */
#pragma once

#include "Outside/Entityset/FeedSeasonalRecipe.hpp"
#include "Outside/Entityset/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// An ingredient in season with recipes that use it.
struct FeedSeasonalIngredient {
    std::int64_t id = 0;
    std::string title{};
    std::string subtitle{};
    std::string name{};
    // A field separate from name and title; nothing here derives one from another, so set each
    // explicitly.
    std::string searchQuery{};
    std::optional<Image> image{};
    std::vector<FeedSeasonalRecipe> recipes{};

    friend bool operator==(const FeedSeasonalIngredient&, const FeedSeasonalIngredient&) = default;
};

} // namespace Entityset
