#pragma once

#include "Outside/Endpointry/DTOs/TipDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

namespace Endpointry {

// The answer to a request for one tip, and to a create, edit or delete of one.
struct TipResultDTO {
    TipDTO result;

    friend bool operator==(const TipResultDTO&, const TipResultDTO&) = default;

    // Key "result"; decoded by hand like the tip itself.
    static TipResultDTO decode(Foundation::Decoder& decoder) {
        return TipResultDTO{decoder.container().decode<TipDTO>("result")};
    }
};

} // namespace Endpointry
