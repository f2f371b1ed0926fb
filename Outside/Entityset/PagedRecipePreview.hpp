/*
 * Pairs recipe previews with optional offset paging data; the items are in result, where some
 * sibling pages use values.
 */
#pragma once

#include "Outside/Entityset/RecipePreview.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of recipe previews.
struct PagedRecipePreview {
    std::vector<RecipePreview> result{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedRecipePreview&, const PagedRecipePreview&) = default;
};

} // namespace Entityset
