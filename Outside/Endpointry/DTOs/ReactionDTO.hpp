/*
 * Holds a single reaction with its author and time, and points to the item reacted to by number
 * and kind.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ReactionResourceTypeDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// One user's emoji on one reactable item.
struct ReactionDTO {
    std::int64_t id = 0;
    std::string emoji{};
    Foundation::Date createdAt{};
    UserThumbnailDTO user{};
    // The number alone does not tell a recipe from a comment or a tip; read it together with
    // reactableType.
    std::int64_t reactableId = 0;
    // Any kind text is held, so knownCase may be absent and needs handling.
    ReactionResourceTypeDTO reactableType{std::string()};

    friend bool operator==(const ReactionDTO &, const ReactionDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &ReactionDTO::id), Foundation::key("emoji", &ReactionDTO::emoji),
        Foundation::key("created_at", &ReactionDTO::createdAt), Foundation::key("user", &ReactionDTO::user),
        Foundation::key("reactable_id", &ReactionDTO::reactableId),
        Foundation::key("reactable_type", &ReactionDTO::reactableType));
};

} // namespace Endpointry
