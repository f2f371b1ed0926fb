#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationLinkDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>

namespace Endpointry {

// The neighbours of an offset page; the first page has no previous one, the last no next one.
struct OffsetPaginationLinksDTO {
    std::optional<OffsetPaginationLinkDTO> next{};
    std::optional<OffsetPaginationLinkDTO> prev{};

    friend bool operator==(const OffsetPaginationLinksDTO&, const OffsetPaginationLinksDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("next", &OffsetPaginationLinksDTO::next),
                                                              Foundation::key("prev", &OffsetPaginationLinksDTO::prev));
};

} // namespace Endpointry
