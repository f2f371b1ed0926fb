/*
 * Packs the search arguments into one endpoint value and sends it with the caller's completion.
 */
#include "TesselAppBase/Main/Services/SearchResults/SearchResultsService.hpp"

#include <utility>

namespace TesselAppBase {

SearchResultsService::SearchResultsService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

// No range check is made on page or perPage, so zero or negative values reach the endpoint. Both
// have the same type, so swapping them at a call site still compiles.
std::shared_ptr<Endpointry::Request> SearchResultsService::fetchSearchResults(
    std::vector<Entityset::SearchResultsItemType> supportedTypes, std::string query,
    std::optional<Entityset::SearchResultsFilter> filter, Endpointry::Endpoints::SearchResults::GET::Order order,
    std::string searchSource, std::int64_t page, std::int64_t perPage, Completion completion) {
    // Designated initializers must follow the order in which the endpoint declares its fields.
    Endpointry::Endpoints::SearchResults::GET endpoint{
        .supportedTypes = std::move(supportedTypes),
        .query = std::move(query),
        .filter = std::move(filter),
        .order = order,
        .searchSource = std::move(searchSource),
        .paginationParameters = Entityset::OffsetPaginationParams{.page = page, .perPage = perPage},
    };
    return tesselAPI_->sendRequest(endpoint, std::move(completion));
}

} // namespace TesselAppBase
