/*
 * Holds a compact recipe shared by the seasonal collection and the seasonal ingredient. Its author
 * is a UserThumbnail, not the FeedUser that FeedRecipe has, so the two recipe types are not
 * interchangeable.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/ReactionCount.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A recipe of a seasonal carousel or ingredient.
struct FeedSeasonalRecipe {
    std::int64_t id = 0;
    UserThumbnail user{};
    std::string title{};
    std::optional<Image> image{};
    std::vector<ReactionCount> reactionCounts{};

    friend bool operator==(const FeedSeasonalRecipe&, const FeedSeasonalRecipe&) = default;
};

} // namespace Entityset
