#pragma once

#include "Outside/Endpointry/DTOs/ClaimedPerkDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

namespace Endpointry {

// The answer to a claim and to the fetch of one claimed perk.
struct ClaimedPerkResultDTO {
    ClaimedPerkDTO result;

    friend bool operator==(const ClaimedPerkResultDTO&, const ClaimedPerkResultDTO&) = default;

    // Key "result", required.
    static ClaimedPerkResultDTO decode(Foundation::Decoder& decoder) {
        return ClaimedPerkResultDTO{decoder.container().decode<ClaimedPerkDTO>("result")};
    }
};

} // namespace Endpointry
