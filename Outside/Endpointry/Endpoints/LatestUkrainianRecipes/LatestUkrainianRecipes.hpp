/*
 * Builds the GET request for a page of the latest translated recipes, with the paging as query
 * items on a fixed path.
 */
#pragma once

#include "Outside/Endpointry/DTOs/TranslatedRecipesResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

namespace Endpointry::Endpoints {

// One page of the newest recipes offered in translation.
struct LatestUkrainianRecipes {
    // Pages by offset, unlike the cursor paging of the comment replies and cooksnap lists, so the
    // two parameter types can't be swapped.
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = TranslatedRecipesResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/translated_recipes/latest";
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    friend bool operator==(const LatestUkrainianRecipes&, const LatestUkrainianRecipes&) = default;
};

} // namespace Endpointry::Endpoints
