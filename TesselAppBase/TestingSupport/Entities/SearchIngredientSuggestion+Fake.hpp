#pragma once

#include "TesselAppBase/Main/Entities/SearchIngredientSuggestion.hpp"

#include <string>

namespace TesselAppBase {

// Test factory with neutral defaults: both texts empty.
SearchIngredientSuggestion fakeSearchIngredientSuggestion(std::string ingredient = {},
                                                          std::string suggestionType = {});

} // namespace TesselAppBase
