#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// One page of a cursor-paged list: the cursor to continue after (absent: the first page; the
// empty text is sent as it is) and the page size.
struct CursorPaginationParams {
    std::optional<std::string> after{};
    std::int64_t limit = 0;

    friend bool operator==(const CursorPaginationParams&, const CursorPaginationParams&) = default;
};

} // namespace Entityset
