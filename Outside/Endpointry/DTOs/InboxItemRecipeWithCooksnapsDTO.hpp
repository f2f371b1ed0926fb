/*
 * Describes a recipe payload that carries cooksnap previews, and maps its members to their keys.
 * It is the struct chosen for the type text "recipe_with_cooksnaps", and unlike InboxItemRecipeDTO
 * it holds content as well as identity.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapPreviewDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The recipe an inbox item is about together with its latest cooksnaps.
struct InboxItemRecipeWithCooksnapsDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::vector<CooksnapPreviewDTO> cooksnaps{};
    // Kept apart from the list's size, and nothing here makes the two agree: three previews may
    // come with a count of 40.
    std::int64_t cooksnapsCount = 0;
    // Held by value, so a default-built object has an empty UserDTO rather than none; the image
    // can be truly absent.
    UserDTO user{};
    std::optional<ImageDTO> image{};

    friend bool operator==(const InboxItemRecipeWithCooksnapsDTO&, const InboxItemRecipeWithCooksnapsDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("type", &InboxItemRecipeWithCooksnapsDTO::type),
        Foundation::key("id", &InboxItemRecipeWithCooksnapsDTO::id),
        Foundation::key("title", &InboxItemRecipeWithCooksnapsDTO::title),
        Foundation::key("cooksnaps", &InboxItemRecipeWithCooksnapsDTO::cooksnaps),
        Foundation::key("cooksnaps_count", &InboxItemRecipeWithCooksnapsDTO::cooksnapsCount),
        Foundation::key("user", &InboxItemRecipeWithCooksnapsDTO::user),
        Foundation::key("image", &InboxItemRecipeWithCooksnapsDTO::image));
};

} // namespace Endpointry
