/*
 * Checks the block service double, which answers requests immediately from stubs and records them
 * with their main argument. Without a stub it fails with an error of its own, distinct from the
 * standard mock error. Block changes are announced through a separate trigger, so a successful
 * block call does not reach subscribers unless the test also fires the trigger.
 */
#include "TesselAppBase/TestingSupport/Services/BlockService/MockBlockService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using TesselAppBase::BlockServiceProtocol;
using TesselAppBase::MockBlockService;
using TesselAppBase::MockNetworkError;
using Invocation = MockBlockService::Invocation;

TEST(MockBlockServiceTest, AnswersAtOnceWithItsOwnDefaultFailure) {
    auto mock = std::make_shared<MockBlockService>();
    BlockServiceProtocol& service = *mock;
    EXPECT_NE(MockNetworkError::blockService(), MockNetworkError::standard());
    int calls = 0;
    // Shared by three operations whose results have different types, hence the generic parameter;
    // the counter proves that each completion ran before the call returned.
    const auto expectDefault = [&](const auto& result) {
        ++calls;
        EXPECT_EQ(result.error(), MockNetworkError::blockService());
    };
    // The result has already been delivered, so there is no request to hand back. Only the page
    // goes into the record: page 2 is kept, the 20 per page is not.
    EXPECT_EQ(service.fetchBlockedUsers(Entityset::OffsetPaginationParams{.page = 2, .perPage = 20}, expectDefault),
              nullptr);
    service.block(7, expectDefault);
    service.unblock(7, expectDefault);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(mock->invocations(), (std::vector<Invocation>{Invocation::fetchBlockedUsers(2), Invocation::block(7),
                                                            Invocation::unblock(7)}));
    // Equal numbers under different operations must not compare equal.
    EXPECT_NE(Invocation::block(7), Invocation::unblock(7));
    EXPECT_NE(Invocation::fetchBlockedUsers(1), Invocation::block(1));
}

TEST(MockBlockServiceTest, TriggerReachesOnlyTheNewestSubscriber) {
    MockBlockService mock;
    // Before any subscription the trigger does nothing.
    mock.stubChangeBlockedUser(1, true);
    EXPECT_TRUE(mock.invocations().empty());

    std::vector<std::pair<std::int64_t, bool>> first, second;
    auto firstToken = mock.subscribeToBlockedUsersUpdates([&](const auto& change) { first.push_back(change); });
    auto secondToken = mock.subscribeToBlockedUsersUpdates([&](const auto& change) { second.push_back(change); });

    // Blocking through the double announces nothing.
    mock.setStubBlock(MockBlockService::Stub::success());
    bool succeeded = false;
    // The completion writes to the flag synchronously, so it can be checked on the next line
    // without waiting.
    mock.block(3, [&](auto result) { succeeded = result.isSuccess(); });
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(second.empty());

    mock.stubChangeBlockedUser(4, true);
    // The same change is sent twice and heard twice, so the trigger does not filter repeats.
    mock.stubChangeBlockedUser(4, true);
    // The first subscriber hears nothing although its token is still alive: the later subscription
    // took its place.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::pair<std::int64_t, bool>>{{4, true}, {4, true}}));
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::subscribeToBlockedUsersUpdates(),
                                       Invocation::subscribeToBlockedUsersUpdates(), Invocation::block(3)}));

    // Tests may clear the record.
    mock.setInvocations({});
    mock.unblock(5, [](auto) {});
    EXPECT_EQ(mock.invocations(), std::vector<Invocation>{Invocation::unblock(5)});
}

} // namespace
