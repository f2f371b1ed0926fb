/*
 * Declares an abstract interface with a single paged search, whose completion receives either a
 * page of results or a NetworkError. The caller asks for each page by number and size; the
 * interface offers no call for the next page, so keeping track of the position is the caller's
 * task. An absent filter is a valid argument, distinct from a filter that is present.
 */
#pragma once

#include "Outside/Endpointry/Endpoints/SearchResults/GET.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/PagedSearchResults.hpp"
#include "Outside/Entityset/SearchResultsFilter.hpp"
#include "Outside/Entityset/SearchResultsItemType.hpp"
#include "Platform/Base/Result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselAppBase {

// One page of search results for a query, of the kinds the caller names.
class SearchResultsServiceProtocol {
public:
    using Completion = std::function<void(Base::Result<Entityset::PagedSearchResults, Endpointry::NetworkError>)>;

    // Virtual so that deleting through this interface also runs the implementation's destructor.
    virtual ~SearchResultsServiceProtocol() = default;

    // Returns the request in flight (null when the client sent nothing).
    virtual std::shared_ptr<Endpointry::Request>
    fetchSearchResults(std::vector<Entityset::SearchResultsItemType> supportedTypes, std::string query,
                       std::optional<Entityset::SearchResultsFilter> filter,
                       Endpointry::Endpoints::SearchResults::GET::Order order, std::string searchSource,
                       std::int64_t page, std::int64_t perPage, Completion completion) = 0;

protected:
    SearchResultsServiceProtocol() = default;
    // With copying deleted, an implementation cannot be duplicated through a base reference.
    SearchResultsServiceProtocol(const SearchResultsServiceProtocol&) = delete;
    SearchResultsServiceProtocol& operator=(const SearchResultsServiceProtocol&) = delete;
};

} // namespace TesselAppBase
