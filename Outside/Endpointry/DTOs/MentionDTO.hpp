/*
 * Carries the two identifiers of a mentioned user, one a number and one a text, with their JSON
 * keys.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A user named in a text.
struct MentionDTO {
    std::int64_t id = 0;
    std::string kitovaId{};

    friend bool operator==(const MentionDTO&, const MentionDTO&) = default;

    // The key texts are the wire format, so a member can be renamed without touching them.
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &MentionDTO::id),
                                                              Foundation::key("kitova_id", &MentionDTO::kitovaId));
};

} // namespace Endpointry
