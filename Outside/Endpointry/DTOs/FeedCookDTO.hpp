/*
 * Gathers a cook's profile, totals and most recent work into one value. The two lists reuse the
 * feed's comment and recipe types, so a cooksnap here has the same shape as a side-loaded comment.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedCommentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A cook of a cooks carousel with their latest cooksnaps and recipes.
struct FeedCookDTO {
    std::int64_t id = 0;
    std::optional<std::string> name{};
    std::optional<ImageDTO> image{};
    // A text, separate from the numeric id above; the two are not interchangeable.
    std::string kitovaId{};
    // Read from its own key and not derived from latestCooksnaps: a count of 40 beside a list of 3
    // is valid here.
    std::int64_t publishedCooksnapsCount = 0;
    std::int64_t publishedRecipesCount = 0;
    std::vector<FeedCommentDTO> latestCooksnaps{};
    std::vector<FeedRecipeDTO> latestRecipes{};

    friend bool operator==(const FeedCookDTO&, const FeedCookDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedCookDTO::id), Foundation::key("name", &FeedCookDTO::name),
        Foundation::key("image", &FeedCookDTO::image), Foundation::key("kitova_id", &FeedCookDTO::kitovaId),
        Foundation::key("published_cooksnaps_count", &FeedCookDTO::publishedCooksnapsCount),
        Foundation::key("published_recipes_count", &FeedCookDTO::publishedRecipesCount),
        Foundation::key("latest_cooksnaps", &FeedCookDTO::latestCooksnaps),
        Foundation::key("latest_recipes", &FeedCookDTO::latestRecipes));
};

} // namespace Endpointry
