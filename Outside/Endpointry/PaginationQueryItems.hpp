#pragma once

#include "Outside/Entityset/CursorPaginationParams.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"
#include "Platform/Foundation/URLs/URLQueryItem.hpp"

#include <vector>

namespace Endpointry {

// The query items of a page: "after" (when present, even empty) and "limit"; "page" and "per_page".
void appendPaginationQueryItems(std::vector<Foundation::URLQueryItem>& items,
                                const Entityset::CursorPaginationParams& parameters);
void appendPaginationQueryItems(std::vector<Foundation::URLQueryItem>& items,
                                const Entityset::OffsetPaginationParams& parameters);

} // namespace Endpointry
