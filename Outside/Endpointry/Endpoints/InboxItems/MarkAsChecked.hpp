#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

namespace Endpointry::Endpoints::InboxItems {

// Marks every inbox item of the signed-in user as checked.
struct MarkAsChecked {
    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::put;
        request.path = "/me/inbox_items/mark_as_checked";
        return request;
    }

    friend bool operator==(const MarkAsChecked&, const MarkAsChecked&) = default;
};

} // namespace Endpointry::Endpoints::InboxItems
