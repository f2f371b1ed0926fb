#pragma once

#include "Outside/Endpointry/DTOs/CommentsResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"

#include <cstdint>
#include <set>

namespace Endpointry::Endpoints::Recipes {

// One cursor page of a recipe's comments, limited to the labels given (none: every comment).
struct ID::Comments::GET {
    std::int64_t recipeId = 0;
    std::set<Entityset::Comment::Label> labels{};
    Entityset::CursorPaginationParams paginationParameters{};

    using Response = CommentsResultDTO;

    // The labels as one "labels" item, their raw texts joined by commas in case order.
    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Recipes
