/*
 * Holds a recipe draft as one comparable value and names the key each member is coded under. The
 * four texts are plain strings, so one left blank is empty rather than absent.
 */
#pragma once

#include "Outside/Entityset/IngredientEditSeed.hpp"
#include "Outside/Entityset/StepEditSeed.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>
#include <vector>

namespace Entityset {

// A recipe being written, before it is sent.
struct RecipeEditSeed {
    std::string title{};
    std::string story{};
    std::string serving{};
    std::string cookingTime{};
    std::vector<StepEditSeed> steps{};
    std::vector<IngredientEditSeed> ingredients{};

    // Steps and ingredients compare in order, so swapping two different steps makes the drafts
    // unequal.
    friend bool operator==(const RecipeEditSeed&, const RecipeEditSeed&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("title", &RecipeEditSeed::title), Foundation::key("story", &RecipeEditSeed::story),
        Foundation::key("serving", &RecipeEditSeed::serving),
        Foundation::key("cooking_time", &RecipeEditSeed::cookingTime), Foundation::key("steps", &RecipeEditSeed::steps),
        Foundation::key("ingredients", &RecipeEditSeed::ingredients));
};

} // namespace Entityset
