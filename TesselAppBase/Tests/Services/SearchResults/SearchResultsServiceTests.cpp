/*
 * Checks that a search call becomes one endpoint with its arguments unchanged, and that an answer
 * reaches the completion of its own request. In the first test a prepared GET is both input and
 * expectation: it is taken apart into call arguments, and the GET that was sent is compared with
 * it. The second test keeps two requests open and answers them in reverse order.
 */
#include "Outside/Endpointry/Endpoints/SearchResults/GET.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/SearchResults/SearchResultsService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::SearchResultsItemType;
using TesselAppBase::SearchResultsService;
using GET = Endpointry::Endpoints::SearchResults::GET;
using Outcome = Base::Result<Entityset::PagedSearchResults, NetworkError>;

TEST(SearchResultsService, PutsEveryArgumentIntoTheEndpointUnchanged) {
    const Entityset::SearchResultsFilter filter{.includedIngredients = {"egg"}, .excludedIngredients = {"nut"}};
    // The first case lists `recipe` twice, so removing duplicates or sorting the types would make
    // the sent endpoint differ.
    const GET cases[] = {
        {{SearchResultsItemType::recipe, SearchResultsItemType::user, SearchResultsItemType::recipe}, "pasta", filter,
         GET::Order::popular, "search_tab", {.page = 2, .perPage = 20}},
        // Nothing is checked or made up: empty texts and lists, no filter, odd pages.
        {{}, "", std::nullopt, GET::Order::relevance, "", {.page = 0, .perPage = 0}},
        {{SearchResultsItemType::tip}, "  Tofu ", std::nullopt, GET::Order::recent, "deeplink", {.page = -3, .perPage = -1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.query);
        auto api = std::make_shared<FakeTesselAPI>();
        SearchResultsService service(api);
        auto request = service.fetchSearchResults(expected.supportedTypes, expected.query, expected.filter, expected.order,
                                                  expected.searchSource, expected.paginationParameters.page,
                                                  expected.paginationParameters.perPage, [](Outcome) {});
        EXPECT_EQ(request, api->last());
        // The expected list has one element, so a second request would fail here too.
        EXPECT_EQ(api->sentEndpoints<GET>(), std::vector<GET>{expected});
    }
}

TEST(SearchResultsService, EachCompletionGetsItsOwnPageInWhateverOrderTheyFinish) {
    auto api = std::make_shared<FakeTesselAPI>();
    auto service = std::make_shared<SearchResultsService>(api);
    // Both slots exist up front, because the completions write by index.
    std::vector<std::optional<Outcome>> outcomes(2);
    // Call 0 asks for page 1 and call 1 for page 2. `index` is captured by value, since the loop
    // is over before a completion runs.
    for (std::size_t index = 0; index < 2; ++index)
        service->fetchSearchResults({}, "q", std::nullopt, GET::Order::relevance, "s", static_cast<std::int64_t>(index + 1),
                                    10, [&outcomes, index](Outcome outcome) { outcomes[index] = std::move(outcome); });
    service.reset();

    Entityset::PagedSearchResults second;
    second.recipes.push_back(Entityset::RecipePreview{.id = 2});
    // The later request is answered first: slot 1 must get the page and slot 0 the failure,
    // whichever finishes earlier.
    api->sent().at(1)->succeed(second);
    api->sent().at(0)->fail(NetworkError::invalidResponse());
    Dispatch::MainQueue::drain();

    EXPECT_EQ(outcomes[0], Outcome::failure(NetworkError::invalidResponse()));
    EXPECT_EQ(outcomes[1], Outcome::success(second));
}

} // namespace
