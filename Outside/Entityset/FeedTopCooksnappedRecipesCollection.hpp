#pragma once

#include "Outside/Entityset/FeedRecipeWithCooksnaps.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed collection of the most cooksnapped recipes.
struct FeedTopCooksnappedRecipesCollection {
    std::int64_t id = 0;
    std::string title{};
    std::string subtitle{};
    std::vector<FeedRecipeWithCooksnaps> recipes{};

    friend bool operator==(const FeedTopCooksnappedRecipesCollection&, const FeedTopCooksnappedRecipesCollection&) = default;
};

} // namespace Entityset
