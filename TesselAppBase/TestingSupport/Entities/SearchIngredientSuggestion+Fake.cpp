/*
 * Builds a suggestion by moving the two by-value strings into it, so a caller that passes
 * temporaries pays for no copy.
 */
#include "TesselAppBase/TestingSupport/Entities/SearchIngredientSuggestion+Fake.hpp"

#include <utility>

namespace TesselAppBase {

SearchIngredientSuggestion fakeSearchIngredientSuggestion(std::string ingredient, std::string suggestionType) {
    return SearchIngredientSuggestion{.ingredient = std::move(ingredient), .suggestionType = std::move(suggestionType)};
}

} // namespace TesselAppBase
