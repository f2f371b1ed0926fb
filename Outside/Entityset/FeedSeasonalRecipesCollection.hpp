/*
 * Pairs a list of compact recipes with a title and a search query.
 */
#pragma once

#include "Outside/Entityset/FeedSeasonalRecipe.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed carousel of recipes in season.
struct FeedSeasonalRecipesCollection {
    std::int64_t id = 0;
    std::string title{};
    // The order counts: the same recipes in another order compare unequal.
    std::vector<FeedSeasonalRecipe> recipes{};
    std::string searchQuery{};

    friend bool operator==(const FeedSeasonalRecipesCollection&, const FeedSeasonalRecipesCollection&) = default;
};

} // namespace Entityset
