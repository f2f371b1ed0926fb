#pragma once

#include "Outside/Endpointry/DTOs/ContestDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

namespace Endpointry {

// The answer for one contest.
struct ContestResultDTO {
    ContestDTO result;

    friend bool operator==(const ContestResultDTO&, const ContestResultDTO&) = default;

    // Key "result"; a contest has no empty value, so this is decoded by hand.
    static ContestResultDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
