/*
 * Checks that the default recipe draft has empty texts and two blank entries in each list, and
 * that every read gives an independent value.
 */
#include "TesselAppBase/Main/Extensions/RecipeEditSeed+Utils.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RecipeEditSeedDefault, IsAnEmptyDraftWithTwoStepsAndTwoIngredientLines) {
    const Entityset::RecipeEditSeed empty{
        .title = "",
        .story = "",
        .serving = "",
        .cookingTime = "",
        .steps = {{.description = ""}, {.description = ""}},
        .ingredients = {{.rawQuantityAndName = "", .isHeadline = false},
                        {.rawQuantityAndName = "", .isHeadline = false}},
    };
    EXPECT_EQ(TesselAppBase::RecipeEditSeed::default_(), empty);

    // Filling in a copy leaves the next read untouched.
    auto draft = TesselAppBase::RecipeEditSeed::default_();
    // The edits change a text, an element of one list and the length of the other, so storage
    // shared at any of these places would show.
    draft.title = "Pancakes";
    draft.steps.front().description = "Whisk.";
    draft.ingredients.push_back({.rawQuantityAndName = "2 eggs"});
    EXPECT_EQ(TesselAppBase::RecipeEditSeed::default_(), empty);
}

} // namespace
