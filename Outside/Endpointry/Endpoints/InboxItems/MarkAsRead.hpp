/*
 * Builds the bodiless PUT request that marks an inbox item as read.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::InboxItems {

// Marks one inbox item as read.
struct MarkAsRead {
    std::int64_t id = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::put;
        // The id sits in the middle of the path, so 8 gives /me/inbox_items/8/mark_as_read, and
        // the answer is decoded as Empty.
        request.path = "/me/inbox_items/" + std::to_string(id) + "/mark_as_read";
        return request;
    }

    friend bool operator==(const MarkAsRead&, const MarkAsRead&) = default;
};

} // namespace Endpointry::Endpoints::InboxItems
