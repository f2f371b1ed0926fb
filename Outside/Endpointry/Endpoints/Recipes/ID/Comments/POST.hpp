#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Comment.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Data.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry::Endpoints::Recipes {

// Posts a comment on a recipe; with the cooksnap label and a photo it is a cooksnap.
struct ID::Comments::POST {
    // The posted comment, and whether the app should suggest following the recipe's author.
    struct Response {
        CommentDTO result{};
        std::optional<bool> nudgeFollowing{};

        friend bool operator==(const Response&, const Response&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("result", &Response::result), Foundation::key("nudge_following", &Response::nudgeFollowing));
    };

    std::int64_t recipeId = 0;
    std::optional<Entityset::Comment::Label> label{};
    std::string body{};
    // The photo, PNG-encoded.
    std::optional<Foundation::Data> image{};
    bool shareToFeed = false;

    // POST /recipes/<id>/comments with {"body", "label" (when given), "image" (base64, when given),
    // "share_to_feed"}.
    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Recipes
