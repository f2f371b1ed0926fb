#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"
#include "Outside/Entityset/PagedSearchResults.hpp"
#include "Outside/Entityset/SearchResultsFilter.hpp"
#include "Outside/Entityset/SearchResultsItemType.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Endpointry::Endpoints::SearchResults {

// One page of search results of the given kinds for a query.
struct GET {
    // How the results are sorted.
    class Order {
    public:
        enum Case : std::uint8_t {
            relevance,
            recent,
            popular,
        };

        constexpr Order(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<Order> fromRawValue(std::string_view raw);
        static std::span<const Order> allCases();

    private:
        Case value_;
    };

    std::vector<Entityset::SearchResultsItemType> supportedTypes{};
    std::string query{};
    std::optional<Entityset::SearchResultsFilter> filter{};
    Order order = Order::relevance;
    std::string searchSource{};
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = Entityset::PagedSearchResults;

    // GET /search_results: "query", one "supported_types[]" per kind in order, the filter's
    // "included_ingredients[]" and "excluded_ingredients[]" when there is a filter, "order",
    // "search_source", then the page.
    HttpRequest request() const;

    friend bool operator==(const GET& left, const GET& right) {
        return left.supportedTypes == right.supportedTypes && left.query == right.query &&
               left.filter == right.filter && left.order == right.order && left.searchSource == right.searchSource &&
               left.paginationParameters == right.paginationParameters;
    }
};

} // namespace Endpointry::Endpoints::SearchResults
