#pragma once

#include "Outside/Endpointry/DTOs/PerkPreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// The perks the member has claimed, in their list form.
struct ClaimedPerksResultDTO {
    std::vector<PerkPreviewDTO> result{};

    friend bool operator==(const ClaimedPerksResultDTO&, const ClaimedPerksResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &ClaimedPerksResultDTO::result));
};

} // namespace Endpointry
