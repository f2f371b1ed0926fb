#pragma once

#include "Outside/Endpointry/DTOs/RecipePreviewDTO.hpp"
#include "Outside/Endpointry/DTOs/TipDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// A link from an ingredient or step to another recipe, a cooking tip, both or neither.
struct RecipeLinkDTO {
    std::int64_t id = 0;
    std::optional<RecipePreviewDTO> targetRecipe{};
    std::optional<TipDTO> targetTip{};

    friend bool operator==(const RecipeLinkDTO&, const RecipeLinkDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipeLinkDTO::id), Foundation::key("target_recipe", &RecipeLinkDTO::targetRecipe),
        Foundation::key("target_tip", &RecipeLinkDTO::targetTip));
};

} // namespace Endpointry
