/*
 * Pairs a category's identifier with its name as a comparable value, and gives the Foundation
 * coders the key under which each of the two is stored.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// A category a recipe is filed under.
struct RecipeCategory {
    std::int64_t id = 0;
    std::string name{};

    friend bool operator==(const RecipeCategory&, const RecipeCategory&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &RecipeCategory::id),
                                                              Foundation::key("name", &RecipeCategory::name));
};

} // namespace Entityset
