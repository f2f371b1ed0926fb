/*
 * Builds the POST on a user's block path; it sets no body, since the path already names whom to
 * block.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Users::ID::Block {

// Blocks a user for the signed-in user.
struct POST {
    // The user to be blocked, not the one who blocks: id 5 gives /users/5/block.
    std::int64_t id = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::post;
        request.path = "/users/" + std::to_string(id) + "/block";
        return request;
    }

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Users::ID::Block
