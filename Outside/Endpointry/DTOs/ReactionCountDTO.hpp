/*
 * Holds one tally of an emoji on an item, which ReactionExtraMetadataDTO collects into a list.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ReactionResourceTypeDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// How many times one emoji was given to one reactable item.
struct ReactionCountDTO {
    // Optional here, unlike the emoji of ReactionDTO, so check it before use.
    std::optional<std::string> emoji{};
    std::int64_t count = 0;
    std::int64_t reactableId = 0;
    // The type has no default constructor, so a string is passed to keep the struct constructible
    // without arguments.
    ReactionResourceTypeDTO reactableType{std::string()};

    friend bool operator==(const ReactionCountDTO &, const ReactionCountDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("emoji", &ReactionCountDTO::emoji), Foundation::key("count", &ReactionCountDTO::count),
        Foundation::key("reactable_id", &ReactionCountDTO::reactableId),
        Foundation::key("reactable_type", &ReactionCountDTO::reactableType));
};

} // namespace Endpointry
