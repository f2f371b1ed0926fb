#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Endpointry {

// The answer to a request for one cooksnap.
struct CooksnapResultDTO {
    CooksnapDTO result{};

    friend bool operator==(const CooksnapResultDTO&, const CooksnapResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &CooksnapResultDTO::result));
};

} // namespace Endpointry
