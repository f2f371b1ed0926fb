#pragma once

#include "Outside/Entityset/RecipeEditSeed.hpp"

namespace TesselAppBase::RecipeEditSeed {

// The draft a new recipe starts from: empty texts, two empty steps and two empty ingredient
// lines, none a headline. Built once; copy it to fill it in.
const Entityset::RecipeEditSeed& default_();

} // namespace TesselAppBase::RecipeEditSeed
