/*
 * Shows that the search and suggested cook mocks hold on to requests without answering them. A
 * call is recorded, and its request is stored in call order and returned to the caller. The test
 * then picks a stored request and completes it with succeed or fail, which runs that request's
 * completion and no other.
 */
#include "TesselAppBase/TestingSupport/Services/SearchResults/MockSearchResultsService.hpp"
#include "TesselAppBase/TestingSupport/Services/SuggestedCooks/MockSuggestedCookService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

using TesselAppBase::MockSearchResultsService;
using TesselAppBase::MockSuggestedCookService;
using TesselAppBase::SearchResultsServiceProtocol;

TEST(MockSearchResultsServiceTest, KeepsEachSearchForTheTestToComplete) {
    using Invocation = MockSearchResultsService::Invocation;
    auto mock = std::make_shared<MockSearchResultsService>();
    SearchResultsServiceProtocol& service = *mock;
    std::vector<int> completed;
    // The completion outlives this helper's call, so tag is captured by value; a reference to the
    // parameter would dangle by the time the request completes. The vector lives in the test body
    // and can be captured by reference.
    const auto search = [&](std::string query, int tag) {
        return service.fetchSearchResults({}, std::move(query), std::nullopt,
                                          Endpointry::Endpoints::SearchResults::GET::Order::relevance, "source", 1, 20,
                                          [&completed, tag](auto) { completed.push_back(tag); });
    };
    auto first = search("soup", 1);
    auto second = search("cake", 2);
    // Entries do not carry the query, so "soup" and "cake" compare equal here. Telling searches
    // apart takes the stored requests, not the record.
    EXPECT_EQ(mock->invocations(), (std::vector<Invocation>{Invocation::fetchSearchResults(),
                                                            Invocation::fetchSearchResults()}));
    ASSERT_EQ(mock->requestsToFetchSearchResults().size(), 2u);
    EXPECT_EQ(mock->requestsToFetchSearchResults()[0], first);
    EXPECT_EQ(mock->requestsToFetchSearchResults()[1], second);
    EXPECT_TRUE(completed.empty());
    // Completes the first search while the second stays pending, so only tag 1 is pushed.
    mock->requestsToFetchSearchResults()[0]->fail(Endpointry::NetworkError::serviceUnavailable());
    EXPECT_EQ(completed, std::vector<int>{1});
    // Equal entries must hash equally for hashed containers to find them.
    EXPECT_EQ(std::hash<Invocation>{}(Invocation::fetchSearchResults()),
              std::hash<Invocation>{}(Invocation::fetchSearchResults()));
}

TEST(MockSuggestedCookServiceTest, KeepsEachFetchForTheTestToComplete) {
    using Invocation = MockSuggestedCookService::Invocation;
    MockSuggestedCookService mock;
    int completed = 0;
    auto request = mock.fetchSuggestedCooks([&](auto result) {
        ++completed;
        EXPECT_TRUE(result.isSuccess());
    });
    // Never completed, so its increment must not show up: the counter ends at 1, not 2.
    auto unanswered = mock.fetchSuggestedCooks([&](auto) { ++completed; });
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::fetchSuggestedCooks(), Invocation::fetchSuggestedCooks()}));
    ASSERT_EQ(mock.requestsToFetchSuggestedCooks().size(), 2u);
    EXPECT_EQ(mock.requestsToFetchSuggestedCooks()[0], request);
    mock.requestsToFetchSuggestedCooks()[0]->succeed(Entityset::SuggestedCooksResponse{});
    EXPECT_EQ(completed, 1);
    // Both fetches produce the same entry, so two records reduce to one in the set.
    EXPECT_EQ(std::unordered_set<Invocation>(mock.invocations().begin(), mock.invocations().end()).size(), 1u);
}

} // namespace
