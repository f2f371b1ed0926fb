#pragma once

#include "Outside/Entityset/FeedCooksnapPreview.hpp"
#include "Outside/Entityset/FeedRecipePreview.hpp"
#include "Outside/Entityset/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A cook of a cooks carousel with their latest cooksnaps and recipes.
struct FeedCook {
    std::int64_t id = 0;
    std::string kitovaId{};
    std::string name{};
    std::optional<Image> image{};
    std::optional<std::int64_t> publishedCooksnapsCount{};
    std::optional<std::int64_t> publishedRecipesCount{};
    std::vector<FeedCooksnapPreview> latestCooksnaps{};
    std::vector<FeedRecipePreview> latestRecipes{};

    friend bool operator==(const FeedCook&, const FeedCook&) = default;
};

} // namespace Entityset
