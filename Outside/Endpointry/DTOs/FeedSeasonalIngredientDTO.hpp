/*
 * Describes a seasonal ingredient and the recipes nested in it through one table of coding keys.
 * The recipes are held by value, so comparing two ingredients compares their recipes as well, in
 * list order.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedSeasonalRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Endpointry {

// An ingredient in season, side-loaded with a feed page, with recipes that use it.
struct FeedSeasonalIngredientDTO {
    std::int64_t id = 0;
    std::string title{};
    std::string subtitle{};
    std::string name{};
    std::string searchQuery{};
    // Not optional, unlike the image of a FeedSeasonalRecipeDTO, so an ingredient holds an image
    // object even when nothing has filled it.
    ImageDTO image{};
    std::vector<FeedSeasonalRecipeDTO> recipes{};

    friend bool operator==(const FeedSeasonalIngredientDTO&, const FeedSeasonalIngredientDTO&) = default;

    // Keep this table below the fields it points to, and add an entry for each new field that
    // should be mapped.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedSeasonalIngredientDTO::id), Foundation::key("title", &FeedSeasonalIngredientDTO::title),
        Foundation::key("subtitle", &FeedSeasonalIngredientDTO::subtitle),
        Foundation::key("name", &FeedSeasonalIngredientDTO::name),
        Foundation::key("search_query", &FeedSeasonalIngredientDTO::searchQuery),
        Foundation::key("image", &FeedSeasonalIngredientDTO::image),
        Foundation::key("recipes", &FeedSeasonalIngredientDTO::recipes));
};

} // namespace Endpointry
