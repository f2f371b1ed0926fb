#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Tips::Report {

// Reports a tip to the moderators, and blocks its author as well when asked to.
struct Post {
    std::int64_t id = 0;
    bool blockUser = false;

    using Response = Entityset::Empty;

    HttpRequest request() const;

    friend bool operator==(const Post&, const Post&) = default;
};

} // namespace Endpointry::Endpoints::Tips::Report
