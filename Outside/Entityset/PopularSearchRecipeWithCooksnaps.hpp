#pragma once

#include "Outside/Entityset/CooksnapPreview.hpp"

#include <cstdint>
#include <vector>

namespace Entityset {

// A recipe of a search result, by identifier, with previews of its popular cooksnaps.
struct PopularSearchRecipeWithCooksnaps {
    std::int64_t id = 0;
    std::vector<CooksnapPreview> cooksnaps{};

    friend bool operator==(const PopularSearchRecipeWithCooksnaps&, const PopularSearchRecipeWithCooksnaps&) = default;
};

} // namespace Entityset
