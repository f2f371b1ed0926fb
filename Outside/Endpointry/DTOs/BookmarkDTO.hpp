#pragma once

#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// A recipe the user saved, with when they last opened it.
struct BookmarkDTO {
    std::int64_t id = 0;
    RecipeDTO recipe;
    std::optional<Foundation::Date> visitedAt{};

    friend bool operator==(const BookmarkDTO&, const BookmarkDTO&) = default;

    // Keys "id", "recipe" (required), "visited_at" (optional); a recipe has no empty value, so
    // this is decoded by hand.
    static BookmarkDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
