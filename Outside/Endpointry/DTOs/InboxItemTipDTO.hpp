/*
 * Carries a tip payload's content and the keys it is stored under. InboxItemPolymorphicDTO selects
 * it when the type text is "tip", and that text can also be kept in the struct's own type member.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/TipSectionDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The cooking tip an inbox item is about: the inbox object's type, then the tip's data.
struct InboxItemTipDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;
    std::optional<std::string> title{};
    // Optional, so a tip without a publication date stays distinct from one with a default Date.
    std::optional<Foundation::Date> publishedAt{};
    std::optional<ImageDTO> coverImage{};
    // No sections is an empty list, since this member has no separate absent state.
    std::vector<TipSectionDTO> sections{};
    UserDTO user{};

    friend bool operator==(const InboxItemTipDTO&, const InboxItemTipDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("type", &InboxItemTipDTO::type), Foundation::key("id", &InboxItemTipDTO::id),
        Foundation::key("title", &InboxItemTipDTO::title),
        Foundation::key("published_at", &InboxItemTipDTO::publishedAt),
        Foundation::key("cover_image", &InboxItemTipDTO::coverImage),
        Foundation::key("sections", &InboxItemTipDTO::sections), Foundation::key("user", &InboxItemTipDTO::user));
};

} // namespace Endpointry
