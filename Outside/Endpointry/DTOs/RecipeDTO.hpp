#pragma once

#include "Outside/Endpointry/DTOs/BaseRecipeDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

namespace Endpointry {

// A recipe as most responses embed it: the base record, in the same JSON object.
struct RecipeDTO : BaseRecipeDTO {
    friend bool operator==(const RecipeDTO&, const RecipeDTO&) = default;

    static RecipeDTO decode(Foundation::Decoder& decoder) { return RecipeDTO{BaseRecipeDTO::decode(decoder)}; }
};

} // namespace Endpointry
