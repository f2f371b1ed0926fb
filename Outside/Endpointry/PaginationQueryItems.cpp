/*
 * Turns cursor or offset page parameters into URL query items, added at the end of the caller's
 * list.
 */
#include "Outside/Endpointry/PaginationQueryItems.hpp"

#include <string>

namespace Endpointry {

void appendPaginationQueryItems(std::vector<Foundation::URLQueryItem>& items,
                                const Entityset::CursorPaginationParams& parameters) {
    if (parameters.after) items.push_back({"after", *parameters.after});
    items.push_back({"limit", std::to_string(parameters.limit)});
}

void appendPaginationQueryItems(std::vector<Foundation::URLQueryItem>& items,
                                const Entityset::OffsetPaginationParams& parameters) {
    // Page 2 with perPage 25 adds page=2, then per_page=25; items already in the list stay.
    items.push_back({"page", std::to_string(parameters.page)});
    items.push_back({"per_page", std::to_string(parameters.perPage)});
}

} // namespace Endpointry
