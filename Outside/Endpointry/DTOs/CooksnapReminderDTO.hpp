/*
 * Pairs a reminder's identifier with a recipe preview, both optional, so a default-built value
 * holds neither and callers must test each before use.
 */
#pragma once

#include "Outside/Endpointry/DTOs/RecipeAndAuthorPreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// A cooksnap reminder as the API sends it.
struct CooksnapReminderDTO {
    // A missing identifier is kept apart from 0, which CooksnapDTO::id starts from.
    std::optional<std::int64_t> id{};
    std::optional<RecipeAndAuthorPreviewDTO> recipe{};

    friend bool operator==(const CooksnapReminderDTO&, const CooksnapReminderDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &CooksnapReminderDTO::id),
                                                              Foundation::key("recipe", &CooksnapReminderDTO::recipe));
};

} // namespace Endpointry
