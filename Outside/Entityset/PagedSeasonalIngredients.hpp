/*
 * Pairs a page's seasonal ingredient previews with optional offset paging data; without an extra,
 * neither total nor links are known.
 */
#pragma once

#include "Outside/Entityset/SeasonalIngredientPreview.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of seasonal ingredients.
struct PagedSeasonalIngredients {
    std::vector<SeasonalIngredientPreview> values{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedSeasonalIngredients&, const PagedSeasonalIngredients&) = default;
};

} // namespace Entityset
