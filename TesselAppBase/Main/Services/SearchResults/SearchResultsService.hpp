#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/SearchResults/SearchResultsServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// A thin layer over the API client: every argument goes into the endpoint unchanged and the
// caller's completion is the send's handler (main queue). No state; any thread may call it.
class SearchResultsService final : public SearchResultsServiceProtocol {
public:
    explicit SearchResultsService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request>
    fetchSearchResults(std::vector<Entityset::SearchResultsItemType> supportedTypes, std::string query,
                       std::optional<Entityset::SearchResultsFilter> filter,
                       Endpointry::Endpoints::SearchResults::GET::Order order, std::string searchSource,
                       std::int64_t page, std::int64_t perPage, Completion completion) override;

private:
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
};

} // namespace TesselAppBase
