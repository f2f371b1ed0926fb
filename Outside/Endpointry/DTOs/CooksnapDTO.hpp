/*
 * Carries a full cooksnap from JSON into a plain value: the key table at the end of the struct
 * pairs JSON names with members, and the default comparison works over those same members.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeAndAuthorPreviewDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A photo of a dish cooked from a recipe, with the recipe it was cooked from.
struct CooksnapDTO {
    std::int64_t id = 0;
    // Empty when there is no text, which stays distinct from a text of length zero.
    std::optional<std::string> body{};
    Foundation::Date createdAt{};
    // Optional because a cooksnap need not have been edited; two copies that differ just in
    // whether this is set compare unequal.
    std::optional<Foundation::Date> editedAt{};
    UserThumbnailDTO user{};
    std::vector<CommentAttachmentDTO> attachments{};
    RecipeAndAuthorPreviewDTO recipe{};

    friend bool operator==(const CooksnapDTO&, const CooksnapDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &CooksnapDTO::id), Foundation::key("body", &CooksnapDTO::body),
        Foundation::key("created_at", &CooksnapDTO::createdAt), Foundation::key("edited_at", &CooksnapDTO::editedAt),
        Foundation::key("user", &CooksnapDTO::user), Foundation::key("attachments", &CooksnapDTO::attachments),
        Foundation::key("recipe", &CooksnapDTO::recipe));
};

} // namespace Endpointry
