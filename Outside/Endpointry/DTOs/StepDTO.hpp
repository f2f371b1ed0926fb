/*
 * Gathers a step's text, its links to other content and its attachments into one value, read by
 * the key names in codingKeys.
 */
#pragma once

#include "Outside/Endpointry/DTOs/RecipeLinkDTO.hpp"
#include "Outside/Endpointry/DTOs/StepAttachmentDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// One step of a recipe's method.
struct StepDTO {
    std::int64_t id = 0;
    // Optional, so a step without a text stays distinct from one whose text is empty; the two
    // lists below make no such distinction.
    std::optional<std::string> description{};
    std::vector<RecipeLinkDTO> recipeLinks{};
    std::vector<StepAttachmentDTO> attachments{};

    friend bool operator==(const StepDTO&, const StepDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &StepDTO::id), Foundation::key("description", &StepDTO::description),
        Foundation::key("recipe_links", &StepDTO::recipeLinks), Foundation::key("attachments", &StepDTO::attachments));
};

} // namespace Endpointry
