/*
 * Covers the session store double, which answers reads with a preset result and records each
 * protocol call in order. Setting a session replaces that result, so the next read returns it.
 * Update handlers are kept as tokens that a test fires by hand, while the caller receives a
 * separate token. That split lets a caller invalidate its own token without disabling the one the
 * test holds.
 */
#include "TesselAppBase/TestingSupport/Session/MockUserSessionDataStore.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Core::Region;
using Core::UserSession;
using TesselAppBase::MockUserSessionDataStore;
using TesselAppBase::UserSessionDataStoreProtocol;
using Invocation = MockUserSessionDataStore::Invocation;

TEST(MockUserSessionDataStoreTest, AnswersWhatWasSetAndRecordsEveryCall) {
    MockUserSessionDataStore mock;
    UserSessionDataStoreProtocol& store = mock;
    // This read is recorded too and forms the first entry of the list expected below.
    EXPECT_EQ(store.getCurrentSession(), std::nullopt);

    const UserSession session(true, Region::uk, "token", 9);
    store.setCurrentSession(session);
    // The same session is stored twice to show that equal calls are not merged in the record.
    store.setCurrentSession(session);
    EXPECT_EQ(store.getCurrentSession(), session);
    // Reading the preset result leaves no entry: the list below has just two reads, both made
    // through getCurrentSession().
    EXPECT_EQ(mock.getCurrentSessionResult(), session);
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::getCurrentSession(), Invocation::setCurrentSession(session),
                                       Invocation::setCurrentSession(session), Invocation::getCurrentSession()}));
    // The sessions differ only in region, so equality of invocations must compare the stored
    // session and not just the kind of call.
    EXPECT_NE(Invocation::setCurrentSession(session),
              Invocation::setCurrentSession(UserSession(true, Region::us, "token", 9)));

    mock.setGetCurrentSessionResult(std::nullopt);
    EXPECT_EQ(store.getCurrentSession(), std::nullopt);
}

TEST(MockUserSessionDataStoreTest, ReturnsAnotherTokenThanTheOneItKeeps) {
    MockUserSessionDataStore mock;
    std::vector<std::pair<std::optional<UserSession>, std::optional<UserSession>>> heard;
    auto returned = mock.addUpdateHandler([&](const auto& newSession, const auto& previousSession) {
        heard.emplace_back(newSession, previousSession);
    });
    auto other = mock.addUpdateHandler([](const auto&, const auto&) {});
    ASSERT_EQ(mock.updateHandlerTokens().size(), 2u);
    EXPECT_NE(returned, mock.updateHandlerTokens()[0]);
    EXPECT_NE(other, mock.updateHandlerTokens()[1]);
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::addUpdateHandler(), Invocation::addUpdateHandler()}));

    // Storing a session announces nothing; invalidating the returned token leaves the kept one.
    const UserSession session = UserSession::fakeGuest();
    mock.setCurrentSession(session);
    returned->invalidate();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(mock.updateHandlerTokens()[0]->isInvalidated());

    // Fired after returned was invalidated, and the handler still runs because the kept token is
    // another object.
    mock.updateHandlerTokens()[0]->action(session, std::nullopt);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, session);
    EXPECT_EQ(heard[0].second, std::nullopt);
}

} // namespace
