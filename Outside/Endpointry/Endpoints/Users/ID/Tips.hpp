/*
 * Holds the user, search text and page for listing one user's tips, answered by the same type as
 * the general tips listing.
 */
#pragma once

#include "Outside/Endpointry/DTOs/TipsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry::Endpoints::Users::ID {

// One page of a user's published tips, optionally searched.
struct Tips {
    std::int64_t userId = 0;
    // Nullopt lists without a search, while an empty string still counts as a query.
    std::optional<std::string> query{};
    Entityset::OffsetPaginationParams parameters{};

    using Response = TipsResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Tips&, const Tips&) = default;
};

} // namespace Endpointry::Endpoints::Users::ID
