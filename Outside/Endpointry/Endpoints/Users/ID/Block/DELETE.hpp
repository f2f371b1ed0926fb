/*
 * Builds the DELETE on a user's block path, which undoes the POST on the same path.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Users::ID::Block {

// Unblocks a user for the signed-in user.
struct DELETE {
    // The user to unblock, not the signed-in one, whom the path doesn't name: id 5 gives
    // /users/5/block.
    std::int64_t id = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::delete_;
        request.path = "/users/" + std::to_string(id) + "/block";
        return request;
    }

    friend bool operator==(const DELETE&, const DELETE&) = default;
};

} // namespace Endpointry::Endpoints::Users::ID::Block
