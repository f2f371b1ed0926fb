/*
 * Builds the PUT on a recipe's bookmark path; the answer is the new bookmark with an optional hint
 * to follow the author.
 */
#pragma once

#include "Outside/Endpointry/Endpoints/Recipes/Bookmark/BookmarkResponseWithNudgeFollowingDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Recipes::Bookmark {

// Saves a recipe for the signed-in user.
struct Put {
    std::int64_t id = 0;

    using Response = BookmarkResponseWithNudgeFollowingDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::put;
        // The id is the only input, so id 42 gives /recipes/42/bookmark with no query items and no
        // body set.
        request.path = "/recipes/" + std::to_string(id) + "/bookmark";
        return request;
    }

    friend bool operator==(const Put&, const Put&) = default;
};

} // namespace Endpointry::Endpoints::Recipes::Bookmark
