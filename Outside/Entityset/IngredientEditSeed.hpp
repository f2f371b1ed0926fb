#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Entityset {

// An ingredient line of a recipe being written, as the cook typed it.
struct IngredientEditSeed {
    std::string rawQuantityAndName{};
    bool isHeadline = false;

    friend bool operator==(const IngredientEditSeed&, const IngredientEditSeed&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("raw_quantity_and_name", &IngredientEditSeed::rawQuantityAndName),
                               Foundation::key("is_headline", &IngredientEditSeed::isHeadline));
};

} // namespace Entityset
