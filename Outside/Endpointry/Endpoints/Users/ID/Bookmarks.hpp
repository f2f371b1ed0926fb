/*
 * Holds the search text, filters and page for listing one user's saved recipes, which request()
 * turns into query items.
 */
#pragma once

#include "Outside/Endpointry/DTOs/BookmarkWithCooksnapCommentsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry::Endpoints::Users::ID {

// One page of a user's saved recipes, optionally searched and filtered.
struct Bookmarks {
    std::int64_t id = 0;
    Entityset::OffsetPaginationParams paginationParameters{};
    std::string query{};
    // Free text, not an enum: the value goes out as given, and nullopt means no status filter.
    std::optional<std::string> status{};
    // False doesn't ask for the opposite, here or in the two flags below; it just drops the
    // filter.
    bool isUncooked = false;
    bool cooksnapped = false;
    bool excludeCollectionEntries = false;

    using Response = BookmarkWithCooksnapCommentsResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Bookmarks&, const Bookmarks&) = default;
};

} // namespace Endpointry::Endpoints::Users::ID
