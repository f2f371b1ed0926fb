#pragma once

#include <cstdint>

namespace Entityset {

// One page of an offset-paged list: the page number and the page size.
struct OffsetPaginationParams {
    std::int64_t page = 1;
    std::int64_t perPage = 0;

    friend bool operator==(const OffsetPaginationParams&, const OffsetPaginationParams&) = default;
};

} // namespace Entityset
