/*
 * Holds a recipe category as a number and a name, with their JSON keys.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A category a recipe is filed under.
struct RecipeCategoryDTO {
    // The comparison covers the name too, so one identifier with two different names gives unequal
    // values.
    std::int64_t id = 0;
    std::string name{};

    friend bool operator==(const RecipeCategoryDTO&, const RecipeCategoryDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &RecipeCategoryDTO::id),
                                                              Foundation::key("name", &RecipeCategoryDTO::name));
};

} // namespace Endpointry
