#pragma once

#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

namespace Endpointry {

// The answer to a request for one recipe.
struct RecipeResultDTO {
    RecipeDTO result;

    friend bool operator==(const RecipeResultDTO&, const RecipeResultDTO&) = default;

    // Key "result"; a recipe has no empty value, so this is decoded by hand too.
    static RecipeResultDTO decode(Foundation::Decoder& decoder) {
        return RecipeResultDTO{decoder.container().decode<RecipeDTO>("result")};
    }
};

} // namespace Endpointry
