#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationLinksDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>

namespace Endpointry {

// The extra of an offset-paged list: how many items the whole list has, and the page's links.
struct OffsetPaginationExtraDTO {
    std::int64_t totalCount = 0;
    OffsetPaginationLinksDTO links{};

    friend bool operator==(const OffsetPaginationExtraDTO&, const OffsetPaginationExtraDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("total_count", &OffsetPaginationExtraDTO::totalCount),
                               Foundation::key("links", &OffsetPaginationExtraDTO::links));
};

} // namespace Endpointry
