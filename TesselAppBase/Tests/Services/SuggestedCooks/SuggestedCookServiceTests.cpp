/*
 * Sends one request for each prepared answer, releases the service while that request is open, and
 * expects the completion to receive the same result.
 */
#include "Outside/Endpointry/Endpoints/SuggestedCooksEndpoint/GET.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/SuggestedCooks/SuggestedCookService.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Outcome = Base::Result<Entityset::SuggestedCooksResponse, NetworkError>;

TEST(SuggestedCookService, SendsTheEndpointAndHandsTheClientResultOnAfterRelease) {
    // Whole results instead of bare values let one loop cover success and failure and compare the
    // outcome with the case itself.
    const Outcome answers[] = {
        Outcome::success(Entityset::SuggestedCooksResponse{.result = {Entityset::UserThumbnail{.id = 4, .name = "Lee"}}}),
        Outcome::failure(NetworkError::urlError(Foundation::URLError::Code::notConnectedToInternet)),
    };
    for (const auto& answer : answers) {
        auto api = std::make_shared<FakeTesselAPI>();
        auto service = std::make_shared<TesselAppBase::SuggestedCookService>(api);
        std::optional<Outcome> outcome;
        auto request = service->fetchSuggestedCooks([&](Outcome result) { outcome = std::move(result); });
        service.reset();

        EXPECT_EQ(request, api->last());
        ASSERT_TRUE(api->last()->endpointAs<Endpointry::Endpoints::SuggestedCooksEndpoint::GET>());
        // The fake takes either a value or an error, so the prepared result is unpacked by its
        // case.
        if (answer.isSuccess()) api->last()->succeed(answer.successValue());
        else api->last()->fail(answer.failureValue());
        Dispatch::MainQueue::drain();
        // An empty optional never equals a result, so this also fails if the completion did not
        // run.
        EXPECT_EQ(outcome, answer);
    }
}

} // namespace
