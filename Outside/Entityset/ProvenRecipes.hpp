#pragma once

#include "Outside/Entityset/RecipePreview.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <vector>

namespace Entityset {

// The member programme's showcase of recipes that many cooks have made.
struct ProvenRecipes {
    std::vector<RecipePreview> recipes{};
    std::int64_t totalCount = 0;

    friend bool operator==(const ProvenRecipes&, const ProvenRecipes&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("result", &ProvenRecipes::recipes), Foundation::key("total_count", &ProvenRecipes::totalCount));
};

} // namespace Entityset
