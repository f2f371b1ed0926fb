/*
 * Builds the GET request for a page of blocked users, with the offset paging as query items on a
 * fixed path.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"
#include "Outside/Entityset/PagedUserThumbnails.hpp"

namespace Endpointry::Endpoints::Me {

// One page of the users whom the signed-in user has blocked.
struct BlockedUsers {
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = Entityset::PagedUserThumbnails;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/me/blocked_users";
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    // Equality compares the paging alone, so requests for the same page are equal whoever is
    // signed in.
    friend bool operator==(const BlockedUsers&, const BlockedUsers&) = default;
};

} // namespace Endpointry::Endpoints::Me
