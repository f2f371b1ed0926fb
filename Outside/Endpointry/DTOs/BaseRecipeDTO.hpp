#pragma once

#include "Outside/Endpointry/DTOs/GeolocationDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/IngredientDTO.hpp"
#include "Outside/Endpointry/DTOs/MentionDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeCategoryDTO.hpp"
#include "Outside/Endpointry/DTOs/SearchCategoryKeywordDTO.hpp"
#include "Outside/Endpointry/DTOs/StepDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The full record of a recipe, which every richer recipe object carries. The web address is
// required and a URL has no empty value, so the value is decoded by hand.
struct BaseRecipeDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<std::string> story{};
    std::optional<std::string> serving{};
    std::optional<std::string> cookingTime{};
    Foundation::Date createdAt{};
    Foundation::Date updatedAt{};
    Foundation::Date editedAt{};
    std::optional<Foundation::Date> publishedAt{};
    Foundation::URL href;
    std::optional<double> imageVerticalOffset{};
    std::optional<double> imageHorizontalOffset{};
    std::optional<ImageDTO> image{};
    std::optional<GeolocationDTO> geolocation{};
    std::vector<IngredientDTO> ingredients{};
    std::vector<StepDTO> steps{};
    UserDTO user{};
    std::vector<MentionDTO> mentions{};
    std::int64_t cooksnapsCount = 0;
    std::int64_t commentsCount = 0;
    bool hallOfFame = false;
    std::vector<SearchCategoryKeywordDTO> searchCategoryKeywords{};
    std::vector<RecipeCategoryDTO> recipeCategories{};

    friend bool operator==(const BaseRecipeDTO&, const BaseRecipeDTO&) = default;

    // Keys "id", "title", "story", "serving", "cooking_time", "created_at", "updated_at",
    // "edited_at", "published_at", "href", "image_vertical_offset", "image_horizontal_offset",
    // "image", "geolocation", "ingredients", "steps", "user", "mentions", "cooksnaps_count",
    // "comments_count", "hall_of_fame", "search_category_keywords", "recipe_categories"; the
    // optional ones may be missing or null, a missing or invalid "href" is a decoding error.
    static BaseRecipeDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
