#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Endpointry {

// An ingredient suggested while searching, with the kind of suggestion it is.
struct SearchIngredientSuggestionDTO {
    std::string ingredient{};
    std::string suggestionType{};

    friend bool operator==(const SearchIngredientSuggestionDTO &, const SearchIngredientSuggestionDTO &) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("ingredient", &SearchIngredientSuggestionDTO::ingredient),
                               Foundation::key("suggestion_type", &SearchIngredientSuggestionDTO::suggestionType));
};

} // namespace Endpointry
