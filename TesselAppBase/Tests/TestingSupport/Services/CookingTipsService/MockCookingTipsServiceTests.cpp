/*
 * Pins down how the cooking tips mock behaves when code under test talks to it. Operations that
 * take a completion answer it from a preset stub before they return, after adding an entry to the
 * invocation record, so the tests read their counters straight after the calls. Draft seeds come
 * from a single preset held by the mock. Change observers work differently: the mock stores their
 * tokens and stays silent until a test runs a token's action by hand.
 */
#include "TesselAppBase/TestingSupport/Services/CookingTipsService/MockCookingTipsService.hpp"

#include "Platform/Foundation/Values/UUID.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using TesselAppBase::CookingTipsChange;
using TesselAppBase::CookingTipsServiceError;
using TesselAppBase::CookingTipsServiceProtocol;
using TesselAppBase::MockCookingTipsService;
using TesselAppBase::MockNetworkError;
using Invocation = MockCookingTipsService::Invocation;

TEST(MockCookingTipsServiceTest, AnswersEveryCompletionAtOnceWithTheInitialFailures) {
    auto mock = std::make_shared<MockCookingTipsService>();
    CookingTipsServiceProtocol& service = *mock;
    const auto unknown = CookingTipsServiceError::unknown();
    int calls = 0;
    // Both helpers take the result as a generic parameter because the operations answer with
    // different result types; they share one counter.
    const auto expectUnknown = [&](const auto& result) {
        ++calls;
        EXPECT_EQ(result.error(), unknown);
    };
    const auto expectNetwork = [&](const auto& result) {
        ++calls;
        EXPECT_EQ(result.error(), MockNetworkError::standard());
    };

    service.createTip(Entityset::TipEditSeed{}, expectUnknown);
    service.updateTip(1, Entityset::TipEditSeed{}, expectUnknown);
    // Here the completion receives an optional error instead of a result, and the initial preset
    // is nullopt, so this call reports no error while its neighbours fail.
    service.deleteTip(1, [&](std::optional<CookingTipsServiceError> error) {
        ++calls;
        EXPECT_EQ(error, std::nullopt);
    });
    service.getTipResponse(1, expectUnknown);
    // With both leading arguments absent the call is recorded as getAllTip; with 4 and "q" the
    // next one is recorded as getTips. Neither hands back a request object.
    EXPECT_EQ(service.getTips(std::nullopt, std::nullopt, 1, 20, expectNetwork), nullptr);
    EXPECT_EQ(service.getTips(4, std::string("q"), 1, 20, expectNetwork), nullptr);
    auto observation = service.observeTipEdit("local", expectUnknown);
    auto wait = service.waitForImageEditUploadsOnTipEdit("local", 5.0, expectUnknown);
    service.reportTip(5, true, expectNetwork);
    mock->sendComment("Nice", 8, [&](auto result) {
        expectNetwork(result);
        // Recorded and counted before the completion runs.
        EXPECT_EQ(mock->invocations().back(), Invocation::sendComment("Nice", 8));
        EXPECT_EQ(mock->sendCommentCallCount(), 1);
    });
    // Nine calls through the protocol and one on the mock itself make ten. Reading the counter
    // without waiting also proves that the answers were synchronous.
    EXPECT_EQ(calls, 10);
    ASSERT_NE(observation, nullptr);
    ASSERT_NE(wait, nullptr);
    // Observing a single tip edit returns a token but does not join the list of change observers.
    EXPECT_TRUE(mock->tipChangeToken().empty());

    // Entries follow call order. Only the report flag and the comment's two arguments are part of
    // an entry; the 5 given to reportTip is not, and getTipResponse appears as getTip.
    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::createTip(), Invocation::updateTip(), Invocation::deleteTip(),
                                       Invocation::getTip(), Invocation::getAllTip(), Invocation::getTips(),
                                       Invocation::observeTip(), Invocation::waitForImageEditUploads(),
                                       Invocation::reportTip(true), Invocation::sendComment("Nice", 8)}));
    // Equality has to look at the flag, or the list comparison above would accept the wrong
    // report.
    EXPECT_NE(Invocation::reportTip(true), Invocation::reportTip(false));
}

TEST(MockCookingTipsServiceTest, DraftSeedsAreTheOnePresetSeed) {
    MockCookingTipsService mock;
    const auto seed = mock.newTipEdit();
    // 36 characters is 32 hexadecimal digits plus four hyphens. Parsing and printing the id again
    // must give the same text, so it is already in the canonical spelling.
    EXPECT_EQ(seed.localId.size(), 36u);
    EXPECT_EQ(Foundation::UUID::fromString(seed.localId).has_value(), true);
    EXPECT_EQ(seed.localId, Foundation::UUID::fromString(seed.localId)->uuidString());
    EXPECT_EQ(seed.remoteId, std::nullopt);
    EXPECT_TRUE(seed.title.empty());
    EXPECT_TRUE(seed.sections.empty());

    EXPECT_EQ(mock.newTipEditSeed(), seed);
    EXPECT_EQ(mock.newTipEditSeed(), seed);
    // The tip passed in has no influence on the seed; only the recorded case differs from
    // newTipEditSeed. Reading newTipEdit() directly leaves no entry, hence three entries below.
    EXPECT_EQ(mock.createTipEditSeed(Entityset::Tip{}), seed);
    EXPECT_EQ(mock.invocations(), (std::vector<Invocation>{Invocation::newTipEditSeed(), Invocation::newTipEditSeed(),
                                                           Invocation::createTipSeedFromTip()}));
    // A second mock gets its own local id, so the equalities above come from one stored seed and
    // not from a constant shared by all mocks.
    EXPECT_NE(MockCookingTipsService().newTipEdit().localId, seed.localId);
}

TEST(MockCookingTipsServiceTest, CompletionThatSetsTheStubChangesOnlyLaterCalls) {
    MockCookingTipsService mock;
    Entityset::Tip tip;
    tip.id = 12;
    std::vector<bool> successes;
    // Replaces the stub from inside the completion it is answering. The first call has already
    // taken the failure and pushes false; the second reads the new stub and pushes true.
    const auto record = [&](auto result) {
        successes.push_back(result.isSuccess());
        mock.setCreateTipResult(MockCookingTipsService::Stub<Entityset::Tip>::success(tip));
    };
    mock.createTip(Entityset::TipEditSeed{}, record);
    mock.createTip(Entityset::TipEditSeed{}, record);
    EXPECT_EQ(successes, (std::vector<bool>{false, true}));
}

TEST(MockCookingTipsServiceTest, KeepsChangeObserversWithoutRecordingThem) {
    MockCookingTipsService mock;
    std::vector<CookingTipsChange> first, second;
    auto firstToken = mock.observeCookingTipsChanges([&](const CookingTipsChange& change) { first.push_back(change); });
    auto secondToken = mock.observeCookingTipsChanges([&](const CookingTipsChange& change) { second.push_back(change); });
    EXPECT_TRUE(mock.invocations().empty());
    ASSERT_EQ(mock.tipChangeToken().size(), 2u);
    EXPECT_EQ(mock.tipChangeToken()[0], firstToken);
    EXPECT_EQ(mock.tipChangeToken()[1], secondToken);
    EXPECT_TRUE(first.empty());

    // Running the first token's action reaches only the first closure, since a token carries its
    // own callback and does not broadcast.
    mock.tipChangeToken()[0]->action(CookingTipsChange::removed(3));
    EXPECT_EQ(first, std::vector<CookingTipsChange>{CookingTipsChange::removed(3)});
    EXPECT_TRUE(second.empty());
}

} // namespace
