/*
 * Maps the sort orders to their texts in the API and builds the search request. One table serves
 * rawValue, fromRawValue and allCases, so the three can't drift apart, and request() gets the
 * order's text through that same table.
 */
#include "Outside/Endpointry/Endpoints/SearchResults/GET.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Endpointry::Endpoints::SearchResults {

namespace {

// A new Order case needs a row here, as this is where its text is looked up.
constexpr auto orders = Base::rawValueTable<GET::Order, std::string_view>({
    {GET::Order::relevance, "relevance"},
    {GET::Order::recent, "recent"},
    {GET::Order::popular, "popular"},
});

} // namespace

std::string_view GET::Order::rawValue() const { return orders.rawValue(*this); }

std::optional<GET::Order> GET::Order::fromRawValue(std::string_view raw) { return orders.fromRawValue(raw); }

std::span<const GET::Order> GET::Order::allCases() { return orders.allCases(); }

HttpRequest GET::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/search_results";
    auto& items = request.queryItems;
    items.push_back({"query", query});
    // Repeated items carry the list: two kinds give two supported_types[] items, and an empty list
    // gives none.
    for (auto type : supportedTypes) items.push_back({"supported_types[]", std::string(type.rawValue())});
    // A filter with both lists empty adds nothing, the same as no filter.
    if (filter) {
        for (const auto& ingredient : filter->includedIngredients) items.push_back({"included_ingredients[]", ingredient});
        for (const auto& ingredient : filter->excludedIngredients) items.push_back({"excluded_ingredients[]", ingredient});
    }
    // Order and search source are added every time, even for the default relevance or an empty
    // source.
    items.push_back({"order", std::string(order.rawValue())});
    items.push_back({"search_source", searchSource});
    appendPaginationQueryItems(items, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::SearchResults
