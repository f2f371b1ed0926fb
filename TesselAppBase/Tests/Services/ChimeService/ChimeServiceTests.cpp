/*
 * Runs a ChimeService against a fake API that records each request and leaves it open until the
 * test answers it. Answers go by position in the order of sending, and the main queue is drained
 * afterwards, so work the service queued there has run before the expectations are read. The
 * fixture shares one service, one API and one list of heard counts; the tests compare what
 * subscribers hear, what completions receive and what the service stores. Several tests end the
 * service while a request is open, which pins down who keeps it alive.
 */
#include "Outside/Endpointry/Endpoints/Devices/Delete.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsChecked.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsRead.hpp"
#include "Outside/Endpointry/Endpoints/Me/Chime/Counts/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Devices.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/ChimeService/ChimeService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::ChimeType;
using TesselAppBase::ChimeService;
using TesselAppBase::ChimeServiceProtocol;
using Counts = ChimeServiceProtocol::Counts;
namespace Endpoints = Endpointry::Endpoints;

// The outcomes a completion received, in order; a nested optional tells "called with nil" from
// "not called".
struct Completions {
    std::vector<std::optional<NetworkError>> received;
    ChimeServiceProtocol::Completion callback() {
        // The callback points at this object, so the Completions must outlive every request it is
        // given to.
        return [this](std::optional<NetworkError> error) { received.push_back(std::move(error)); };
    }
};

class ChimeServiceTest : public ::testing::Test {
protected:
    // Also called by hand inside a loop below to get a fresh API and service; it leaves heard as
    // it is.
    void SetUp() override {
        api = std::make_shared<FakeTesselAPI>();
        service = std::make_shared<ChimeService>(api);
    }

    // Subscribes a listener that appends each update to heard. It compares the sender with the
    // fixture's service pointer, so a test that resets service must not let an update arrive
    // afterwards.
    std::shared_ptr<Storehold::HandlerToken> subscribe() {
        return service->subscribeToUncheckedCountsUpdates([this](ChimeServiceProtocol& from, const Counts& counts) {
            EXPECT_EQ(&from, static_cast<ChimeServiceProtocol*>(service.get()));
            heard.push_back(counts);
        });
    }

    // Completes the request at this position with the given counts. A position past the last
    // request throws from at() and fails the test, which shows that an expected request was not
    // sent.
    void answerCounts(std::size_t index, Counts counts) {
        api->sent().at(index)->succeed(Entityset::Chime{std::move(counts)});
        // Runs what the answer put on the main queue; without it the expectations could be read
        // before the service has handled the answer.
        Dispatch::MainQueue::drain();
    }
    void failRequest(std::size_t index, NetworkError error) {
        api->sent().at(index)->fail(std::move(error));
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<FakeTesselAPI> api;
    std::shared_ptr<ChimeService> service;
    std::vector<Counts> heard;
};

TEST_F(ChimeServiceTest, AFetchReplacesTheWholeDictionaryAndSubscribersHearOnlyChanges) {
    const Counts first{{ChimeType::comment, 2}, {ChimeType::cooksnap, 1}};
    const Counts second{{ChimeType::comment, 0}};
    auto token = subscribe();
    Completions completions;

    service->updateUncheckedCounts(completions.callback());
    ASSERT_TRUE(api->last()->endpointAs<Endpoints::Me::Chime::Counts::GET>());
    answerCounts(0, first);
    // The cooksnap entry is gone, not kept from before.
    service->updateUncheckedCounts(completions.callback());
    answerCounts(1, second);
    // The same counts again: the completion hears nil, no subscriber hears anything.
    service->updateUncheckedCounts(completions.callback());
    answerCounts(2, second);

    EXPECT_EQ(service->uncheckedCounts(), second);
    // Three fetches, two updates: the first counts differ from the initial empty ones, the second
    // from the first, and the third equal what is stored.
    EXPECT_EQ(heard, (std::vector<Counts>{first, second}));
    // The parentheses make a vector of three nils, one for each fetch, the unchanged one included.
    EXPECT_EQ(completions.received, (std::vector<std::optional<NetworkError>>(3, std::nullopt)));
}

TEST_F(ChimeServiceTest, SubscribersHearTheCountsBeforeTheCompletionRuns) {
    std::vector<std::string> order;
    auto token = service->subscribeToUncheckedCountsUpdates(
        [&](ChimeServiceProtocol&, const Counts&) { order.push_back("subscriber"); });
    service->updateUncheckedCounts([&](std::optional<NetworkError>) { order.push_back("completion"); });
    answerCounts(0, {{ChimeType::comment, 1}});
    EXPECT_EQ(order, (std::vector<std::string>{"subscriber", "completion"}));
}

TEST_F(ChimeServiceTest, AFailedFetchPassesItsErrorAndKeepsTheCounts) {
    // This overload writes the counts directly, without a request. It runs before subscribe(), so
    // heard stays empty unless the failed fetch itself causes an update.
    service->updateUncheckedCounts(Counts{{ChimeType::comment, 5}});
    auto token = subscribe();
    Completions completions;

    service->updateUncheckedCounts(completions.callback());
    failRequest(0, NetworkError::serviceUnavailable());

    EXPECT_EQ(completions.received, (std::vector<std::optional<NetworkError>>{NetworkError::serviceUnavailable()}));
    EXPECT_EQ(service->uncheckedCounts(), (Counts{{ChimeType::comment, 5}}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ChimeServiceTest, FetchAndMarkCheckedWithoutACompletionStoreTheCounts) {
    // The spelled-out type picks the overload that fetches, not the one that takes counts, and
    // passes an empty function that the service must not call.
    service->updateUncheckedCounts(ChimeServiceProtocol::Completion{});
    answerCounts(0, {{ChimeType::tipReaction, 3}});
    EXPECT_EQ(service->uncheckedCounts(), (Counts{{ChimeType::tipReaction, 3}}));

    service->markItemsAsChecked(ChimeServiceProtocol::Completion{});
    // Position 0 was the fetch above and 1 is the mark. Its success makes the service send another
    // fetch, which becomes position 2.
    api->sent().at(1)->succeed(Entityset::Empty{});
    Dispatch::MainQueue::drain();
    // Empty counts must replace the stored three tip reactions, so the last check fails if this
    // answer is not stored.
    answerCounts(2, {});
    EXPECT_EQ(service->uncheckedCounts(), Counts{});
}

TEST_F(ChimeServiceTest, AFetchAnsweredAfterTheServiceIsGoneStillCompletesWithNil) {
    Completions completions;
    service->updateUncheckedCounts(completions.callback());
    std::weak_ptr<ChimeService> weak = service;
    service.reset();
    // The open fetch does not own the service: dropping the fixture's pointer destroys it while
    // the request is still waiting.
    EXPECT_TRUE(weak.expired());

    answerCounts(0, {{ChimeType::comment, 1}});
    // The completion still runs once and hears no error, although there is no service left to take
    // the counts.
    EXPECT_EQ(completions.received, (std::vector<std::optional<NetworkError>>{std::nullopt}));
}

// Marking is two requests in a row with one completion. The completion waits for the fetch, unless
// the mark fails; then it gets the mark's error at once and no fetch is sent.
TEST_F(ChimeServiceTest, MarkCheckedThenFetchesAndCompletesWithTheFetchOutcome) {
    struct Case {
        const char* name;
        std::optional<NetworkError> markError;
        std::optional<NetworkError> fetchError;
        // Counts the mark and the fetch together: 2 when the mark succeeds, 1 when it fails.
        std::size_t expectedSends;
        Counts expectedCounts;
        std::optional<NetworkError> expectedOutcome;
    };
    const Counts before{{ChimeType::comment, 4}};
    const Counts fresh{{ChimeType::newFollower, 1}};
    const Case cases[] = {
        {"both succeed", std::nullopt, std::nullopt, 2, fresh, std::nullopt},
        {"the mark fails: no fetch", NetworkError::unauthorized(), std::nullopt, 1, before, NetworkError::unauthorized()},
        {"the fetch fails", std::nullopt, NetworkError::tooManyRequests(), 2, before, NetworkError::tooManyRequests()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the API and the service, so request positions start at 0 again and no counts
        // carry over from the previous case.
        SetUp();
        service->updateUncheckedCounts(before);
        Completions completions;

        service->markItemsAsChecked(completions.callback());
        ASSERT_TRUE(api->last()->endpointAs<Endpoints::InboxItems::MarkAsChecked>());
        // A failed mark ends the case here, so its fetchError is not looked at.
        if (c.markError) {
            failRequest(0, *c.markError);
        } else {
            api->sent().at(0)->succeed(Entityset::Empty{});
            Dispatch::MainQueue::drain();
            // Not heard before the fresh counts are in.
            EXPECT_TRUE(completions.received.empty());
            ASSERT_TRUE(api->last()->endpointAs<Endpoints::Me::Chime::Counts::GET>());
            if (c.fetchError) failRequest(1, *c.fetchError);
            else answerCounts(1, fresh);
        }

        EXPECT_EQ(api->sentCount(), c.expectedSends);
        EXPECT_EQ(service->uncheckedCounts(), c.expectedCounts);
        EXPECT_EQ(completions.received, (std::vector<std::optional<NetworkError>>{c.expectedOutcome}));
    }
}

// Unlike an open fetch, which completes with nil once the service is gone, an open mark drops its
// completion. A caller that waits for this completion cannot count on hearing from it.
TEST_F(ChimeServiceTest, AMarkCheckedAnsweredAfterTheServiceIsGoneNeitherFetchesNorCompletes) {
    Completions completions;
    service->markItemsAsChecked(completions.callback());
    service.reset();

    api->sent().at(0)->succeed(Entityset::Empty{});
    Dispatch::MainQueue::drain();

    EXPECT_EQ(api->sentCount(), 1u);
    EXPECT_TRUE(completions.received.empty());
}

TEST_F(ChimeServiceTest, RegisterSendsTheTokenTheBadgeKindsAndThePushRawValues) {
    // Empty until the completion runs, which tells a missing call from a failed result.
    std::optional<Base::Result<Entityset::Device, NetworkError>> outcome;
    // Stored up front with a value other than the 9 answered below, so that the last check would
    // notice the device's counts being written over them.
    service->updateUncheckedCounts(Counts{{ChimeType::comment, 1}});

    service->register_("tok-1", {ChimeType::comment, ChimeType::newFollower},
                       {TesselAppBase::RemoteNotification::NotificationType::chime,
                        TesselAppBase::RemoteNotification::NotificationType::tipReacters},
                       [&](Base::Result<Entityset::Device, NetworkError> result) { outcome = std::move(result); });

    const auto* endpoint = api->last()->endpointAs<Endpoints::Me::Devices>();
    ASSERT_TRUE(endpoint);
    EXPECT_EQ(endpoint->token, "tok-1");
    EXPECT_EQ(endpoint->appBadgeSubscriptions,
              (std::unordered_set<ChimeType>{ChimeType::comment, ChimeType::newFollower}));
    // The set orders its text, so "chime/counts_update" comes before "tip_reacters" here and in
    // the body below.
    EXPECT_EQ(endpoint->pushNotificationSubscriptions, (std::set<std::string>{"chime/counts_update", "tip_reacters"}));
    // The body is compared as exact text, so key order and list order count. The badge kinds sit
    // in an unordered set, and the comparison holds only if the encoding writes them in a fixed
    // order.
    const auto body = endpoint->request().body.value();
    EXPECT_EQ(std::string(body.bytes().begin(), body.bytes().end()),
              R"({"token":"tok-1","platform":"ios","app_badge_subscriptions":["comment","new_follower"],)"
              R"("push_notification_subscriptions":["chime/counts_update","tip_reacters"]})");

    // The answer differs from the request on purpose: one badge kind instead of two, and counts of
    // its own.
    Endpointry::DeviceDTO answered;
    answered.token = "tok-1";
    answered.appBadgeSubscriptions = {"comment"};
    answered.uncheckedCounts.comment = 9;
    answered.pushNotificationSubscriptions = {"chime/counts_update"};
    api->last()->succeed(answered);
    Dispatch::MainQueue::drain();

    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(outcome->successValue().token, "tok-1");
    EXPECT_EQ(outcome->successValue().uncheckedCounts, (Counts{{ChimeType::comment, 9}}));
    // The device's counts are not the service's.
    EXPECT_EQ(service->uncheckedCounts(), (Counts{{ChimeType::comment, 1}}));
}

TEST_F(ChimeServiceTest, RegisterWithEmptySetsSendsEmptyLists) {
    // Both lists must appear in the body as [], not be left out.
    service->register_("tok", {}, {}, [](auto) {});
    const auto body = api->last()->endpointAs<Endpoints::Me::Devices>()->request().body.value();
    EXPECT_EQ(std::string(body.bytes().begin(), body.bytes().end()),
              R"({"token":"tok","platform":"ios","app_badge_subscriptions":[],"push_notification_subscriptions":[]})");
}

TEST_F(ChimeServiceTest, UnregisterAndMarkAsReadSendTheirArgumentsUnchanged) {
    std::optional<Base::Result<Entityset::Device, NetworkError>> outcome;
    // The slash, space and plus would change under URL escaping; the endpoint must carry the token
    // as given, so any escaping has to come later.
    service->unregister("tok/2 +", [&](Base::Result<Entityset::Device, NetworkError> result) { outcome = std::move(result); });
    service->markItemAsRead(77);

    ASSERT_EQ(api->sentEndpoints<Endpoints::Devices::Delete>(), (std::vector<Endpoints::Devices::Delete>{{"tok/2 +"}}));
    ASSERT_EQ(api->sentEndpoints<Endpoints::InboxItems::MarkAsRead>(),
              (std::vector<Endpoints::InboxItems::MarkAsRead>{{77}}));
    // Position 0 is the unregister request and 1 the mark as read, in the order of the calls
    // above. They get opposite answers, and the unregister completion must receive its own error.
    failRequest(0, NetworkError::notFound());
    api->sent().at(1)->succeed(Entityset::Empty{});
    Dispatch::MainQueue::drain();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->error(), NetworkError::notFound());
    EXPECT_EQ(service->uncheckedCounts(), Counts{});
}

// A live subscription owns the service, in contrast to an open fetch. Invalidating the token lets
// go of it, so an owner who forgets a token keeps the service in memory.
TEST_F(ChimeServiceTest, ASubscriptionKeepsTheServiceAliveUntilItsTokenEnds) {
    auto token = subscribe();
    std::weak_ptr<ChimeService> weak = service;
    service.reset();
    EXPECT_FALSE(weak.expired());

    token->invalidate();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ChimeServiceTest, WritingTheCountsOffTheMainQueueIsAnAssertionFailure) {
#ifdef NDEBUG
    // The skip returns from the test, so the write from another thread below does not run in
    // builds without debug assertions.
    GTEST_SKIP() << "debug assertions are off";
#endif
    // Collects assertion messages so that the test can compare them; it has to exist before the
    // thread starts.
    Base::Testing::AssertionRecorder recorder;
    // Joined at once, so the write is over before the messages are read and before the fixture is
    // torn down.
    std::thread([&] { service->updateUncheckedCounts(Counts{{ChimeType::comment, 1}}); }).join();
    EXPECT_EQ(recorder.messages(), (std::vector<std::string>{"ChimeService: the counts are written on the main queue only"}));
}

} // namespace
