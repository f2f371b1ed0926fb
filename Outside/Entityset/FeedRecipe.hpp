/*
 * Carries a recipe as a plain value for use inside feed objects, with copies of its author,
 * ingredients and counts. Equality covers every field, so a changed view count alone makes two
 * copies of the same recipe unequal.
 */
#pragma once

#include "Outside/Entityset/FeedUser.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Ingredient.hpp"
#include "Outside/Entityset/Mention.hpp"
#include "Outside/Entityset/ReactionCount.hpp"
#include "Outside/Entityset/StepAttachment.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A recipe that a feed activity is about, with its author.
struct FeedRecipe {
    std::int64_t id = 0;
    // Not optional: when only the author's identifier is known, FeedUser::unresolvedUser gives a
    // value that fits here.
    FeedUser user{};
    std::string title{};
    std::optional<std::string> story{};
    std::optional<std::string> cookingTime{};
    std::optional<Image> image{};
    // The two offsets and the image are separate optionals, so the presence of one does not imply
    // the others.
    std::optional<double> imageHorizontalOffset{};
    std::optional<double> imageVerticalOffset{};
    std::optional<Foundation::URL> url{};
    std::optional<std::vector<StepAttachment>> stepAttachments{};
    std::optional<Foundation::Date> publishedAt{};
    // The counts start at 0, so a count that was never set cannot be told from a real zero.
    std::int64_t viewCount = 0;
    std::int64_t bookmarksCount = 0;
    std::int64_t feedbacksCount = 0;
    std::vector<ReactionCount> reactionCounts{};
    // Unlike mentions, this list can be absent, which is distinct from a recipe with an empty
    // list.
    std::optional<std::vector<Ingredient>> ingredients{};
    std::vector<Mention> mentions{};

    friend bool operator==(const FeedRecipe&, const FeedRecipe&) = default;
};

} // namespace Entityset
