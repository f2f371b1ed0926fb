/*
 * Checks a flag that the service passes to its observers, driven by a fake API whose requests are
 * answered by hand. Results are compared after the main queue has been drained, so a step runs as
 * call, answer, drain. Observers are registered before the first request, and their tokens stay in
 * locals for the whole test. The cases cover the order of observers and completion, failed
 * requests, an invalidated token and a service released before its answer.
 */
#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/GET.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumTabReminderService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::PremiumTabReminder;
using TesselAppBase::PremiumTabReminderService;
namespace Reminder = Endpointry::Endpoints::Me::PremiumTabReminder;

// GoogleTest builds a new fixture for each test, so no observer or request carries over. `api` has
// to stay above `service`, because members are initialised in declaration order and the service
// takes the API.
class PremiumTabReminderServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    std::shared_ptr<PremiumTabReminderService> service = std::make_shared<PremiumTabReminderService>(api);
};

TEST_F(PremiumTabReminderServiceTest, TheFlagFollowsSuccessfulAnswersAndKeepsItsValueOnFailures) {
    std::vector<bool> first;
    std::vector<bool> second;
    auto firstToken = service->observePremiumTabReminder([&](bool show) { first.push_back(show); });
    auto secondToken = service->observePremiumTabReminder([&](bool show) { second.push_back(show); });
    std::vector<std::string> events;

    // A fetch that says to show: handlers hear true before the completion runs.
    auto request = service->fetchPremiumTabReminder([&](Base::Result<PremiumTabReminder, NetworkError> result) {
        // The size is read while the completion runs, and to_string prints a true flag as 1. The
        // text "fetch 1 after 1" therefore proves that the first handler had already been called
        // once.
        events.push_back("fetch " + std::to_string(result.successValue().show) + " after " + std::to_string(first.size()));
    });
    EXPECT_EQ(request, api->last());
    ASSERT_TRUE(api->last()->endpointAs<Reminder::GET>());
    api->last()->succeed(PremiumTabReminder{.show = true});
    Dispatch::MainQueue::drain();

    // Failures change nothing: a failed fetch and a failed deletion.
    std::vector<std::optional<NetworkError>> errors;
    service->fetchPremiumTabReminder([&](auto result) { errors.push_back(result.error()); });
    // Answered before the next call, because last() moves on to the newest request. The two
    // failures then share one drain.
    api->last()->fail(NetworkError::serviceUnavailable());
    service->deletePremiumTabReminder([&](auto result) { errors.push_back(result.error()); });
    ASSERT_TRUE(api->last()->endpointAs<Reminder::DELETE>());
    api->last()->fail(NetworkError::noData());
    Dispatch::MainQueue::drain();

    // A successful deletion sets false.
    service->deletePremiumTabReminder([&](auto result) { events.push_back(result.isSuccess() ? "deleted" : "?"); });
    api->last()->succeed(Entityset::Empty{});
    Dispatch::MainQueue::drain();

    EXPECT_EQ(events, (std::vector<std::string>{"fetch 1 after 1", "deleted"}));
    EXPECT_EQ(errors, (std::vector<std::optional<NetworkError>>{NetworkError::serviceUnavailable(), NetworkError::noData()}));
    // Four answers give two entries: true from the fetch, nothing from the two failures, false
    // from the deletion. The list also shows that registering an observer delivers nothing by
    // itself.
    EXPECT_EQ(first, (std::vector<bool>{true, false}));
    EXPECT_EQ(second, first);
}

TEST_F(PremiumTabReminderServiceTest, AnInvalidatedHandlerHearsNothingWhileOthersStillDo) {
    std::vector<bool> gone;
    std::vector<bool> kept;
    auto goneToken = service->observePremiumTabReminder([&](bool show) { gone.push_back(show); });
    auto keptToken = service->observePremiumTabReminder([&](bool show) { kept.push_back(show); });
    // The token object stays alive until the end of the test, so it is this call, and not the
    // token's destruction, that ends delivery.
    goneToken->invalidate();

    service->fetchPremiumTabReminder([](auto) {});
    api->last()->succeed(PremiumTabReminder{.show = true});
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(gone.empty());
    EXPECT_EQ(kept, (std::vector<bool>{true}));
}

TEST_F(PremiumTabReminderServiceTest, AnAnswerAfterReleaseStillCompletesAndTellsNoHandler) {
    std::vector<bool> heard;
    auto token = service->observePremiumTabReminder([&](bool show) { heard.push_back(show); });
    std::optional<Base::Result<PremiumTabReminder, NetworkError>> outcome;
    service->fetchPremiumTabReminder([&](auto result) { outcome = std::move(result); });
    // Expiry shows that neither the pending request nor the observer's token owns the service. The
    // completion must then get its result without it.
    std::weak_ptr<PremiumTabReminderService> weak = service;
    service.reset();
    EXPECT_TRUE(weak.expired());

    api->last()->succeed(PremiumTabReminder{.show = true});
    Dispatch::MainQueue::drain();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->value(), PremiumTabReminder{.show = true});
    EXPECT_TRUE(heard.empty());
}

} // namespace
