/*
 * Models one row of an ingredient list and its keys, with headlines and real ingredients sharing
 * the same struct, so readers have to check isHeadline to tell them apart.
 */
#pragma once

#include "Outside/Endpointry/DTOs/RecipeLinkDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// One line of a recipe's ingredient list, or a headline grouping the lines below it.
struct IngredientDTO {
    std::int64_t id = 0;
    std::optional<std::string> name{};
    std::optional<std::string> quantity{};
    // Stored under its own key and not built from quantity and name, so changing either of those
    // leaves this text as it was.
    std::string quantityAndName{};
    bool isHeadline = false;
    // Empty when the row links to no recipe.
    std::vector<RecipeLinkDTO> recipeLinks{};

    friend bool operator==(const IngredientDTO&, const IngredientDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &IngredientDTO::id), Foundation::key("name", &IngredientDTO::name),
                               Foundation::key("quantity", &IngredientDTO::quantity),
                               Foundation::key("quantity_and_name", &IngredientDTO::quantityAndName),
                               Foundation::key("is_headline", &IngredientDTO::isHeadline),
                               Foundation::key("recipe_links", &IngredientDTO::recipeLinks));
};

} // namespace Endpointry
