/*
 * Supplies one shared, constant starting draft for a new recipe, built on the first call and
 * returned by reference afterwards.
 */
#include "TesselAppBase/Main/Extensions/RecipeEditSeed+Utils.hpp"

namespace TesselAppBase::RecipeEditSeed {

const Entityset::RecipeEditSeed& default_() {
    static const Entityset::RecipeEditSeed seed{
        .steps = {Entityset::StepEditSeed{}, Entityset::StepEditSeed{}},
        .ingredients = {Entityset::IngredientEditSeed{}, Entityset::IngredientEditSeed{}},
    };
    return seed;
}

} // namespace TesselAppBase::RecipeEditSeed
