/*
 * Describes a seasonal recipe through a table of coding keys, which the carousel and the
 * ingredient types both nest in their lists.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A recipe of a seasonal carousel or ingredient, with its author embedded.
struct FeedSeasonalRecipeDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<ImageDTO> image{};
    // An empty list is the default, so this field cannot tell missing counts from no reactions.
    std::vector<ReactionCountDTO> reactionCounts{};
    // The author is a value inside the recipe, so no lookup in the page is needed, in contrast to
    // the reference in FeedRecipeDTO::user.
    UserThumbnailDTO user{};

    friend bool operator==(const FeedSeasonalRecipeDTO&, const FeedSeasonalRecipeDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedSeasonalRecipeDTO::id), Foundation::key("title", &FeedSeasonalRecipeDTO::title),
        Foundation::key("image", &FeedSeasonalRecipeDTO::image),
        Foundation::key("reaction_counts", &FeedSeasonalRecipeDTO::reactionCounts),
        Foundation::key("user", &FeedSeasonalRecipeDTO::user));
};

} // namespace Endpointry
