#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Outside/Endpointry/DTOs/CursorPageExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Endpointry {

// A cursor page of cooksnaps.
struct CooksnapsResultDTO {
    // The cursors, the links and the reactions of the page's items; the total count may be missing.
    using Extra = CursorPageExtraDTO<std::optional<std::int64_t>>;

    std::vector<CooksnapDTO> result{};
    Extra extra{};

    friend bool operator==(const CooksnapsResultDTO&, const CooksnapsResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &CooksnapsResultDTO::result), Foundation::key("extra", &CooksnapsResultDTO::extra));
};

} // namespace Endpointry
