#pragma once

#include "Outside/Entityset/RecipeIdAndTitle.hpp"
#include "Outside/Entityset/TipIdAndTitle.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Entityset {

// A link from an ingredient or step to another recipe, a cooking tip, both or neither.
struct RecipeLink {
    std::int64_t id = 0;
    std::optional<RecipeIdAndTitle> targetRecipe{};
    std::optional<TipIdAndTitle> targetTip{};

    friend bool operator==(const RecipeLink&, const RecipeLink&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &RecipeLink::id), Foundation::key("target_recipe", &RecipeLink::targetRecipe),
        Foundation::key("target_tip", &RecipeLink::targetTip));
};

} // namespace Entityset
