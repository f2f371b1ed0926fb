/*
 * Records who reacted with which emoji, when, and to what. The target is named by id and type and
 * is not held as an object.
 */
#pragma once

#include "Outside/Entityset/ReactionResourceType.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// One user's emoji on one reactable item.
struct Reaction {
    std::int64_t id = 0;
    std::string emoji{};
    Foundation::Date createdAt{};
    UserThumbnail user{};
    // Read it together with reactableType: recipe 5 and comment 5 share the id 5 but are different
    // targets.
    std::int64_t reactableId = 0;
    // The recipe default is just a starting value, not a sign that the type is unknown.
    ReactionResourceType reactableType = ReactionResourceType::recipe;

    friend bool operator==(const Reaction &, const Reaction &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &Reaction::id), Foundation::key("emoji", &Reaction::emoji),
        Foundation::key("created_at", &Reaction::createdAt), Foundation::key("user", &Reaction::user),
        Foundation::key("reactable_id", &Reaction::reactableId),
        Foundation::key("reactable_type", &Reaction::reactableType));
};

} // namespace Entityset
