#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Replies.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Recipes {

// The thread of a recipe comment around one reply: its root comment with the reply among the
// replies.
struct ID::Replies::ID::Preview::GET {
    std::int64_t recipeId = 0;
    std::int64_t commentId = 0;

    using Response = CommentResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/recipes/" + std::to_string(recipeId) + "/replies/" + std::to_string(commentId) + "/preview";
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Recipes
