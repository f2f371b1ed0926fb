/*
 * Checks a paged recipe fetch against a fake API: the parameters it sends, the request handle it
 * returns and the completion it delivers on the main queue. Requests are answered by hand, and the
 * queue is drained before results are read.
 */
#include "TesselAppBase/Main/Services/LatestUkrainianRecipesService/LatestUkrainianRecipesService.hpp"

#include "Outside/Endpointry/Endpoints/LatestUkrainianRecipes/LatestUkrainianRecipes.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Endpoints::LatestUkrainianRecipes;
using Endpointry::Testing::FakeTesselAPI;

TEST(LatestUkrainianRecipesServiceTests, PageSizeAndNumberGoToTheirOwnParametersUnchanged) {
    const auto api = std::make_shared<FakeTesselAPI>();
    TesselAppBase::LatestUkrainianRecipesService service(api);
    struct Case {
        std::int64_t perPage;
        std::int64_t page;
    };
    // The service takes the page size first, while the endpoint lists the page first. Distinct
    // values such as 20 and 3 expose a swap, and the zero and negative pairs must go out without
    // clamping.
    for (const Case testCase : {Case{20, 3}, Case{0, 0}, Case{-1, -5}}) {
        const auto returned = service.fetchLatestUkrainianRecipes(testCase.perPage, testCase.page, [](auto) {});
        EXPECT_EQ(*api->last()->endpointAs<LatestUkrainianRecipes>(),
                  (LatestUkrainianRecipes{{.page = testCase.page, .perPage = testCase.perPage}}));
        EXPECT_EQ(returned, std::static_pointer_cast<Endpointry::Request>(api->last()));
    }
    // When the API hands back no request, the service must pass on that null and not a handle of
    // its own.
    api->setReturnsRequests(false);
    EXPECT_EQ(service.fetchLatestUkrainianRecipes(1, 1, [](auto) {}), nullptr);
    Dispatch::MainQueue::drain();
}

TEST(LatestUkrainianRecipesServiceTests, CompletesOnceOnTheMainQueueWithThePageOrTheFailure) {
    const auto api = std::make_shared<FakeTesselAPI>();
    TesselAppBase::LatestUkrainianRecipesService service(api);
    std::vector<std::string> received;
    const auto keep = [&](Base::Result<Entityset::PagedTranslatedRecipes, NetworkError> result) {
        EXPECT_TRUE(Dispatch::DispatchQueue::main().isCurrent());
        // Logs a success by the number of recipes on its page, so the default answer below, which
        // has none, gives "page of 0".
        received.push_back(result.isSuccess() ? "page of " + std::to_string(result.successValue().result.size())
                                              : "failure");
        if (result.isFailure()) {
            EXPECT_EQ(result.failureValue(), NetworkError::tooManyRequests());
        }
    };
    service.fetchLatestUkrainianRecipes(20, 1, keep);
    api->last()->succeed(Endpointry::TranslatedRecipesResultDTO{});
    service.fetchLatestUkrainianRecipes(20, 2, keep);
    api->last()->fail(NetworkError::tooManyRequests());
    Dispatch::MainQueue::drain();
    // Two entries for two fetches show that each completion ran exactly once.
    EXPECT_EQ(received, (std::vector<std::string>{"page of 0", "failure"}));
}

} // namespace
