/*
 * Holds the tally of one emoji on one target, without saying who reacted; Reaction carries the
 * users.
 */
#pragma once

#include "Outside/Entityset/ReactionResourceType.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// How many times one emoji was given to one reactable item.
struct ReactionCount {
    std::string emoji{};
    std::int64_t count = 0;
    // The target is the pair of id and type, so a tally is identified by emoji, reactableId and
    // reactableType together.
    std::int64_t reactableId = 0;
    ReactionResourceType reactableType = ReactionResourceType::recipe;

    friend bool operator==(const ReactionCount &, const ReactionCount &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("emoji", &ReactionCount::emoji), Foundation::key("count", &ReactionCount::count),
        Foundation::key("reactable_id", &ReactionCount::reactableId),
        Foundation::key("reactable_type", &ReactionCount::reactableType));
};

} // namespace Entityset
