#pragma once

#include "Outside/Endpointry/DTOs/RecipePreviewDTO.hpp"
#include "Outside/Endpointry/DTOs/TipDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The recipe link an inbox item is about: the inbox object's type, then the link's data.
struct InboxItemRecipeLinkDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;
    std::optional<RecipePreviewDTO> targetRecipe{};
    std::optional<TipDTO> targetTip{};

    friend bool operator==(const InboxItemRecipeLinkDTO&, const InboxItemRecipeLinkDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("type", &InboxItemRecipeLinkDTO::type), Foundation::key("id", &InboxItemRecipeLinkDTO::id),
        Foundation::key("target_recipe", &InboxItemRecipeLinkDTO::targetRecipe),
        Foundation::key("target_tip", &InboxItemRecipeLinkDTO::targetTip));
};

} // namespace Endpointry
