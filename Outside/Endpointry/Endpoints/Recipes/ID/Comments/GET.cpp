/*
 * Builds the GET for a page of a recipe's comments, putting the label filter before the page's
 * query items.
 */
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/GET.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

#include <string>

namespace Endpointry::Endpoints::Recipes {

HttpRequest ID::Comments::GET::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/recipes/" + std::to_string(recipeId) + "/comments";
    // An empty set adds no labels item at all, rather than one with an empty value.
    if (!labels.empty()) {
        std::string joined;
        for (const auto label : labels) {
            // The comma goes in only once something is joined, so two labels a and b give a,b.
            if (!joined.empty()) joined += ',';
            joined += label.rawValue();
        }
        request.queryItems.push_back({"labels", std::move(joined)});
    }
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::Recipes
