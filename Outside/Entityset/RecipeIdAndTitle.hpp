/*
 * Carries just enough of a recipe to name it and refer to it: a comparable identifier and title,
 * with the keys that the Foundation coders use for both.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// The recipe a link points to.
struct RecipeIdAndTitle {
    std::int64_t id = 0;
    std::string title{};

    friend bool operator==(const RecipeIdAndTitle&, const RecipeIdAndTitle&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &RecipeIdAndTitle::id),
                                                              Foundation::key("title", &RecipeIdAndTitle::title));
};

} // namespace Entityset
