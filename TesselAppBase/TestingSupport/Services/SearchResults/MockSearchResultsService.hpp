/*
 * Stands in for paged search in tests and leaves it to the test when and how a search ends. A
 * search is appended to the record, its completion is wrapped in a test request, and that one
 * request goes both to the stored list and to the caller. Each search adds one entry to either
 * list and nothing here removes any, so index n in one matches index n in the other.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "TesselAppBase/Main/Services/SearchResults/SearchResultsServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records that a search came (not its arguments) and keeps its completion as a test request.
// Every member may be overridden.
class MockSearchResultsService : public SearchResultsServiceProtocol {
public:
    using SearchRequest = Endpointry::TestRequest<Entityset::PagedSearchResults, Endpointry::NetworkError>;

    struct InvocationCase {
        struct FetchSearchResults {
            static constexpr std::string_view name = "fetchSearchResults";
            friend bool operator==(const FetchSearchResults&, const FetchSearchResults&) = default;
        };
    };
    class Invocation : public RecordedCall<InvocationCase::FetchSearchResults> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation fetchSearchResults() { return InvocationCase::FetchSearchResults{}; }
    };

    MockSearchResultsService();
    ~MockSearchResultsService() override;

    virtual const std::vector<Invocation>& invocations() const { return invocations_; }
    // A reference to the live list; a later search may reallocate it, so copy the shared_ptr
    // rather than keep a reference to an element.
    virtual const std::vector<std::shared_ptr<SearchRequest>>& requestsToFetchSearchResults() const {
        return requestsToFetchSearchResults_;
    }

    // The seven search arguments are unnamed and dropped, so two searches with different filters
    // leave equal records.
    std::shared_ptr<Endpointry::Request>
    fetchSearchResults(std::vector<Entityset::SearchResultsItemType>, std::string,
                       std::optional<Entityset::SearchResultsFilter>, Endpointry::Endpoints::SearchResults::GET::Order,
                       std::string, std::int64_t, std::int64_t, Completion completion) override {
        invocations_.push_back(Invocation::fetchSearchResults());
        auto request = std::make_shared<SearchRequest>(std::move(completion));
        requestsToFetchSearchResults_.push_back(request);
        return request;
    }

private:
    std::vector<Invocation> invocations_;
    std::vector<std::shared_ptr<SearchRequest>> requestsToFetchSearchResults_;
};

} // namespace TesselAppBase

// Lets invocations be keys in unordered containers; a change to their equality must keep equal
// values hashing alike.
template <>
struct std::hash<TesselAppBase::MockSearchResultsService::Invocation> {
    std::size_t operator()(const TesselAppBase::MockSearchResultsService::Invocation& invocation) const noexcept {
        return invocation.hashValue();
    }
};
