/*
 * Holds the fields of a moderation message payload and maps them to their keys, with no decode
 * step of its own. InboxItemPolymorphicDTO picks it for the type text "moderation_message"; the
 * struct does not keep that text.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ModerationSnippetDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// A moderation message as an inbox item carries it: what moderators said, to whom, and about
// which recipe, if any.
struct InboxItemModerationMessageDTO {
    std::int64_t id = 0;
    // A plain string, so a missing value can't be told from an empty one, whereas body keeps the
    // two apart.
    std::string leading{};
    std::optional<std::string> body{};
    Foundation::Date createdAt{};
    std::optional<RecipeDTO> recipe{};
    std::optional<UserDTO> user{};
    std::optional<ModerationSnippetDTO> moderationSnippet{};

    friend bool operator==(const InboxItemModerationMessageDTO &, const InboxItemModerationMessageDTO &) = default;

    // Keys are spelled out where they differ from the member names, as in "created_at" for
    // createdAt; renaming a member leaves its key unchanged.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &InboxItemModerationMessageDTO::id),
        Foundation::key("leading", &InboxItemModerationMessageDTO::leading),
        Foundation::key("body", &InboxItemModerationMessageDTO::body),
        Foundation::key("created_at", &InboxItemModerationMessageDTO::createdAt),
        Foundation::key("recipe", &InboxItemModerationMessageDTO::recipe),
        Foundation::key("user", &InboxItemModerationMessageDTO::user),
        Foundation::key("moderation_snippet", &InboxItemModerationMessageDTO::moderationSnippet));
};

} // namespace Endpointry
