#pragma once

#include <string>

namespace TesselAppBase {

// An ingredient suggested while searching, with the kind of suggestion it is.
struct SearchIngredientSuggestion {
    std::string ingredient{};
    std::string suggestionType{};

    friend bool operator==(const SearchIngredientSuggestion &, const SearchIngredientSuggestion &) = default;
};

} // namespace TesselAppBase
