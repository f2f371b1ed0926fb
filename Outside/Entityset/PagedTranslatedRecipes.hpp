/*
 * Pairs a page's translated recipes, held in result, with an optional extra that gives the total
 * count and links.
 */
#pragma once

#include "Outside/Entityset/TranslatedRecipe.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of translated recipes.
struct PagedTranslatedRecipes {
    std::vector<TranslatedRecipe> result{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedTranslatedRecipes&, const PagedTranslatedRecipes&) = default;
};

} // namespace Entityset
