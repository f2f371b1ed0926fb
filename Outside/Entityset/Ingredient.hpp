/*
 * Describes one entry of an ingredient list and the keys under which its fields are coded.
 * Headlines and ordinary lines share this type and sit in the same list, so code that walks the
 * list has to check isHeadline.
 */
#pragma once

#include "Outside/Entityset/RecipeLink.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Entityset {

// One line of a recipe's ingredient list, or a headline grouping the lines below it.
struct Ingredient {
    std::int64_t id = 0;
    std::string name{};
    std::string quantity{};
    // Stored as its own text and not assembled here, so changing quantity or name does not update
    // it.
    std::string quantityAndName{};
    bool isHeadline = false;
    std::vector<RecipeLink> recipeLinks{};

    friend bool operator==(const Ingredient&, const Ingredient&) = default;

    // Pairs each key text with its member. The texts use underscores where the member names use
    // capitals, so renaming a member should leave its text alone; a new field needs an entry here
    // to be among the keys.
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Ingredient::id), Foundation::key("name", &Ingredient::name),
                               Foundation::key("quantity", &Ingredient::quantity),
                               Foundation::key("quantity_and_name", &Ingredient::quantityAndName),
                               Foundation::key("is_headline", &Ingredient::isHeadline),
                               Foundation::key("recipe_links", &Ingredient::recipeLinks));
};

} // namespace Entityset
