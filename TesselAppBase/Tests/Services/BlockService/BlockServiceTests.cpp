/*
 * Drives the block service against a fake API client and checks which requests it sends, which
 * changes its subscribers hear and what the completions receive. Calling block or unblock sends a
 * request that stays open until the test answers it by its position in the sent list and drains
 * the main queue; effects are checked after that. The fixture shares one service, one list of
 * heard changes and one list of outcomes. Tests that subscribe keep the returned token in a local
 * until they end.
 */
#include "Outside/Endpointry/Endpoints/Me/BlockedUsers.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/POST.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/BlockService/BlockService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using TesselAppBase::BlockService;
using TesselAppBase::BlockServiceProtocol;
using Change = BlockServiceProtocol::BlockChange;
using Outcome = Base::Result<void, NetworkError>;
namespace Block = Endpointry::Endpoints::Users::ID::Block;

class BlockServiceTest : public ::testing::Test {
protected:
    // The handler writes to the vector by reference, so the vector has to outlive the
    // subscription.
    std::shared_ptr<Storehold::HandlerToken> subscribe(std::vector<Change>& into) {
        return service->subscribeToBlockedUsersUpdates([&into](const Change& change) { into.push_back(change); });
    }
    BlockServiceProtocol::Completion record() {
        return [this](Outcome outcome) { outcomes.push_back(std::move(outcome)); };
    }
    // Positions count all requests the fake has recorded in this test, starting at 0, and at()
    // throws if there are fewer. The drain runs what the response left on the main queue, so
    // checks can follow directly.
    void answer(std::size_t index) {
        api->sent().at(index)->succeed(Entityset::Empty{});
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    std::shared_ptr<BlockService> service = std::make_shared<BlockService>(api);
    std::vector<Change> heard;
    std::vector<Outcome> outcomes;
};

TEST_F(BlockServiceTest, SubscribersHearEachChangeToADifferentPair) {
    auto token = subscribe(heard);

    service->block(7, record());
    service->block(7, record());   // the same pair again
    service->unblock(7, record());
    service->unblock(0, record());
    for (std::size_t index = 0; index < 4; ++index) answer(index);

    EXPECT_EQ(api->sentEndpoints<Block::POST>(), (std::vector<Block::POST>{{7}, {7}}));
    EXPECT_EQ(api->sentEndpoints<Block::DELETE>(), (std::vector<Block::DELETE>{{7}, {0}}));
    // Four successes give three changes: the second {7, true} equals the one before it and is
    // dropped, while {0, false} differs from {7, false} by its id and goes out. The requests and
    // completions are not reduced in this way.
    EXPECT_EQ(heard, (std::vector<Change>{{7, true}, {7, false}, {0, false}}));
    EXPECT_EQ(outcomes, std::vector<Outcome>(4, Outcome::success()));
}

// A fresh service behaves as if {0, false} had already been published, so unblocking user 0 first
// counts as a repeat. Blocking gives {0, true}, which differs and is heard.
TEST_F(BlockServiceTest, UnblockingUserZeroFirstTellsNobodyWhileBlockingItDoes) {
    auto token = subscribe(heard);
    service->unblock(0, record());
    answer(0);
    EXPECT_TRUE(heard.empty());

    service->block(0, record());
    answer(1);
    EXPECT_EQ(heard, (std::vector<Change>{{0, true}}));
}

TEST_F(BlockServiceTest, TheChangeIsPublishedBeforeTheCompletionRuns) {
    // Both callbacks append to this one vector, so it holds the order in which they ran.
    std::vector<std::string> order;
    auto token = service->subscribeToBlockedUsersUpdates([&](const Change&) { order.push_back("subscriber"); });
    service->block(3, [&](Outcome) { order.push_back("completion"); });
    answer(0);
    EXPECT_EQ(order, (std::vector<std::string>{"subscriber", "completion"}));
}

TEST_F(BlockServiceTest, AFailureTellsNobodyAndReachesTheCompletion) {
    auto token = subscribe(heard);
    service->block(5, record());
    service->unblock(5, record());
    // Two different errors show that each completion receives the error of its own request.
    api->sent().at(0)->fail(NetworkError::forbidden());
    api->sent().at(1)->fail(NetworkError::notFound());
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::failure(NetworkError::forbidden()),
                                              Outcome::failure(NetworkError::notFound())}));
}

TEST_F(BlockServiceTest, ALateSubscriberAndAReleasedServiceHearNothing) {
    service->block(1, record());
    answer(0);
    std::vector<Change> late;
    // Subscribing after {1, true} went out does not replay it.
    auto lateToken = subscribe(late);

    // Answered after the host let go: the completion still runs, nobody is told.
    service->block(2, record());
    std::weak_ptr<BlockService> weak = service;
    service.reset();
    // Request 1 is still unanswered here, so this also proves that a pending request does not keep
    // the service alive.
    EXPECT_TRUE(weak.expired());
    answer(1);

    EXPECT_TRUE(late.empty());
    EXPECT_EQ(outcomes, std::vector<Outcome>(2, Outcome::success()));
}

TEST_F(BlockServiceTest, FetchingBlockedUsersPassesThePageAndTheResultThrough) {
    std::optional<Base::Result<Entityset::PagedUserThumbnails, NetworkError>> outcome;
    auto request = service->fetchBlockedUsers({.page = 3, .perPage = 25}, [&](auto result) { outcome = std::move(result); });

    // The caller gets the client's own request object back, not a wrapper around it.
    EXPECT_EQ(request, api->last());
    ASSERT_EQ(api->sentEndpoints<Endpointry::Endpoints::Me::BlockedUsers>(),
              (std::vector<Endpointry::Endpoints::Me::BlockedUsers>{{{.page = 3, .perPage = 25}}}));
    Entityset::PagedUserThumbnails page;
    page.values.push_back(Entityset::UserThumbnail{.id = 9, .name = "Ana"});
    api->last()->succeed(page);
    Dispatch::MainQueue::drain();

    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(outcome->successValue(), page);

    // When the client returns no request, the service passes the null on to its caller.
    api->setReturnsRequests(false);
    EXPECT_EQ(service->fetchBlockedUsers({}, [](auto) {}), nullptr);
}

} // namespace
