#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Ingredient.hpp"
#include "Outside/Entityset/Mention.hpp"
#include "Outside/Entityset/Origin.hpp"
#include "Outside/Entityset/RecipeCategory.hpp"
#include "Outside/Entityset/SearchCategoryKeyword.hpp"
#include "Outside/Entityset/Step.hpp"
#include "Outside/Entityset/User.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A full recipe. Its web address is required and a URL has no empty value, so a recipe is always
// built whole; its steps may hold videos, which have no coded form, so neither has a recipe.
struct Recipe {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<std::string> serving{};
    std::optional<std::string> cookingTime{};
    std::optional<Image> image{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<double> imageVerticalOffset{};
    Foundation::URL href;
    std::optional<std::string> story{};
    std::optional<Origin> origin{};
    Foundation::Date createdAt{};
    Foundation::Date updatedAt{};
    std::optional<Foundation::Date> publishedAt{};
    Foundation::Date editedAt{};
    std::vector<Ingredient> ingredients{};
    std::vector<Step> steps{};
    User user{};
    std::int64_t cooksnapsCount = 0;
    std::int64_t commentsCount = 0;
    std::vector<Mention> mentions{};
    bool hallOfFame = false;
    std::vector<SearchCategoryKeyword> searchCategoryKeywords{};
    std::vector<RecipeCategory> recipeCategories{};

    friend bool operator==(const Recipe&, const Recipe&) = default;
};

} // namespace Entityset
