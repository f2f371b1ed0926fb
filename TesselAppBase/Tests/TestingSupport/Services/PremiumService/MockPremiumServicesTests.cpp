/*
 * Tests three premium mocks that leave the timing of answers to the test. An operation adds an
 * entry to the invocation record, stores a request object in a list of its own and returns that
 * same object; the completion runs once the test calls succeed or fail on it. Observers are
 * handled apart from requests: the mock exposes just the newest token, and the test runs its
 * action directly. The perks operations share one pattern and are checked from a table, one fresh
 * mock per row.
 */
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumPerksService.hpp"
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumReferralService.hpp"
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumTabReminderService.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using TesselAppBase::MockPremiumPerksService;
using TesselAppBase::MockPremiumReferralService;
using TesselAppBase::MockPremiumTabReminderService;
using TesselAppBase::PremiumPerksServiceProtocol;
using PerksInvocation = MockPremiumPerksService::Invocation;

// Each perk operation: how to call it through the protocol, the case it records, and the size of
// the list it keeps its request in.
struct PerkOperation {
    // Shown in the failure trace, since the assertions in the loop are shared by all rows and
    // would not tell which one broke.
    const char* name;
    // Returns the request as a shared pointer so the loop can compare identity with what the mock
    // kept.
    std::function<std::shared_ptr<Endpointry::Request>(PremiumPerksServiceProtocol&)> call;
    PerksInvocation invocation;
    // Reads only this operation's own list, so a request filed under another operation shows up as
    // a wrong size.
    std::function<std::size_t(const MockPremiumPerksService&)> kept;
    // An untyped address is enough for an identity check and keeps the table independent of each
    // list's element type.
    std::function<const void*(const MockPremiumPerksService&)> newest;
};

// Yields null for an empty list, because calling back() on one is undefined. The size check in the
// loop does not stop the test when it fails, so this can be reached with nothing kept.
template <class List>
const void* newestOf(const List& list) {
    return list.empty() ? nullptr : static_cast<const void*>(list.back().get());
}

TEST(MockPremiumPerksServiceTest, EveryOperationRecordsAndKeepsItsRequestWhereItsNameSays) {
    using M = MockPremiumPerksService;
    // The id 4 appears both in the call and in the expected entry, so a row also checks that the
    // argument reaches the record. The empty completions are fine here because no request in this
    // test is ever completed.
    const PerkOperation operations[] = {
        {"fetchAvailablePerks", [](auto& s) { return s.fetchAvailablePerks([](auto) {}); },
         PerksInvocation::fetchAvailablePerks(), [](const M& m) { return m.fetchAvailablePerksRequests().size(); },
         [](const M& m) { return newestOf(m.fetchAvailablePerksRequests()); }},
        {"fetchClaimedPerks", [](auto& s) { return s.fetchClaimedPerks([](auto) {}); },
         PerksInvocation::fetchClaimedPerks(), [](const M& m) { return m.fetchClaimedPerksRequests().size(); },
         [](const M& m) { return newestOf(m.fetchClaimedPerksRequests()); }},
        {"fetchPerk", [](auto& s) { return s.fetchPerk(4, [](auto) {}); }, PerksInvocation::fetchPerk(4),
         [](const M& m) { return m.fetchPerkRequests().size(); },
         [](const M& m) { return newestOf(m.fetchPerkRequests()); }},
        {"fetchClaimedPerk", [](auto& s) { return s.fetchClaimedPerk(4, [](auto) {}); },
         PerksInvocation::fetchClaimedPerk(4), [](const M& m) { return m.fetchClaimedPerkRequests().size(); },
         [](const M& m) { return newestOf(m.fetchClaimedPerkRequests()); }},
        {"claimPerk", [](auto& s) { return s.claimPerk(4, [](auto) {}); }, PerksInvocation::claimPerk(4),
         [](const M& m) { return m.claimPerkRequests().size(); },
         [](const M& m) { return newestOf(m.claimPerkRequests()); }},
        {"fetchProvenRecipes", [](auto& s) { return s.fetchProvenRecipes([](auto) {}); },
         PerksInvocation::fetchProvenRecipes(), [](const M& m) { return m.fetchProvenRecipesRequests().size(); },
         [](const M& m) { return newestOf(m.fetchProvenRecipesRequests()); }},
        {"fetchPremiumUserVoices", [](auto& s) { return s.fetchPremiumUserVoices([](auto) {}); },
         PerksInvocation::fetchPremiumUserVoices(),
         [](const M& m) { return m.fetchPremiumUserVoicesRequests().size(); },
         [](const M& m) { return newestOf(m.fetchPremiumUserVoicesRequests()); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        // A new mock for each row starts the record and the lists empty, which is what makes the
        // exact counts below valid.
        MockPremiumPerksService mock;
        auto first = operation.call(mock);
        // The second, identical call shows that requests are appended and not replaced or shared:
        // two entries, two kept requests and two different objects.
        auto second = operation.call(mock);
        EXPECT_EQ(mock.invocations(), (std::vector<PerksInvocation>{operation.invocation, operation.invocation}));
        EXPECT_EQ(operation.kept(mock), 2u);
        // Two null pointers would be equal, so a null first request stops the test here with a
        // clear message. Being an ASSERT, it also skips the rows that follow.
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        // The last kept request must be the very object the second call returned; otherwise
        // completing the kept one would not act on the request the caller holds.
        EXPECT_EQ(operation.newest(mock), second.get());
    }
}

TEST(MockPremiumPerksServiceTest, CompletesOnlyWhatTheTestCompletes) {
    MockPremiumPerksService mock;
    std::vector<int> completed;
    // Both operations use id 1 but store their requests separately, so completing the claim must
    // leave the fetch pending.
    mock.fetchPerk(1, [&](auto) { completed.push_back(1); });
    mock.claimPerk(1, [&](auto result) {
        completed.push_back(2);
        EXPECT_EQ(result.error(), Endpointry::NetworkError::tooManyRequests());
    });
    EXPECT_TRUE(completed.empty());
    // Failing the claim runs its completion within this call, which pushes 2. The 1 from fetchPerk
    // is absent because nobody completes that request.
    mock.claimPerkRequests()[0]->fail(Endpointry::NetworkError::tooManyRequests());
    EXPECT_EQ(completed, std::vector<int>{2});

    // An entry is identified by its operation together with its id: the same id under another
    // operation differs, and so does the same operation with another id.
    EXPECT_NE(PerksInvocation::fetchPerk(1), PerksInvocation::claimPerk(1));
    EXPECT_NE(PerksInvocation::fetchPerk(1), PerksInvocation::fetchPerk(2));
    // Four values go in and three remain, as the repeated fetchPerk(1) is dropped while
    // fetchPerk(2) and claimPerk(1) stay separate.
    const std::unordered_set<PerksInvocation> set{PerksInvocation::fetchPerk(1), PerksInvocation::fetchPerk(1),
                                                  PerksInvocation::fetchPerk(2), PerksInvocation::claimPerk(1)};
    EXPECT_EQ(set.size(), 3u);

    int firstHeard = 0, secondHeard = 0;
    auto firstToken = mock.observeClaimedPerks([&](const auto&, const auto&) { ++firstHeard; });
    auto secondToken = mock.observeClaimedPerks([&](const auto&, const auto&) { ++secondHeard; });
    // On the perks mock this accessor returns the token from observeClaimedPerks, whatever its
    // name suggests. A second observer takes the place of the first.
    EXPECT_EQ(mock.lastObservePremiumTabReminderToken(), secondToken);
    // Fires only the newest observer, giving counts of 0 and 1. The first token still exists in
    // this scope but is no longer reachable through the mock.
    mock.lastObservePremiumTabReminderToken()->action({}, {});
    EXPECT_EQ(firstHeard, 0);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(mock.invocations().back(), PerksInvocation::observeClaimedPerks());
}

TEST(MockPremiumReferralServiceTest, RecordsCodesAndKeepsEveryRequest) {
    using Invocation = MockPremiumReferralService::Invocation;
    MockPremiumReferralService mock;
    std::string received;
    // The completion reads the value without checking for success, so this request may only be
    // completed with succeed.
    auto request = mock.fetchPremiumReferral("CODE", [&](auto result) { received = result.value()->referralCode; });
    mock.updateReferralCodeStatus("CODE", [](auto) {});
    mock.fetchPremiumReferrals([](auto) {});
    mock.fetchReferralReminder([](auto) {});
    mock.updateReferralReminder([](auto) {});
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::fetchPremiumReferral("CODE"), Invocation::updateReferralCodeStatus("CODE"),
                                       Invocation::fetchPremiumReferrals(), Invocation::fetchReferralReminder(),
                                       Invocation::updateReferralReminder()}));
    // Both entries carry "CODE", so the operation itself must take part in the comparison.
    EXPECT_NE(Invocation::fetchPremiumReferral("CODE"), Invocation::updateReferralCodeStatus("CODE"));
    ASSERT_EQ(mock.fetchPremiumReferralRequests().size(), 1u);
    EXPECT_EQ(mock.fetchPremiumReferralRequests()[0], request);
    // One request in each list shows that the five operations do not share storage.
    EXPECT_EQ(mock.updateReferralCodeStatusRequests().size(), 1u);
    EXPECT_EQ(mock.fetchPremiumReferralsRequests().size(), 1u);
    EXPECT_EQ(mock.fetchReferralReminderRequests().size(), 1u);
    EXPECT_EQ(mock.updateReferralReminderRequests().size(), 1u);

    Entityset::PremiumReferral referral;
    referral.referralCode = "CODE";
    // The referral travels from succeed through the result into the completion, which copies its
    // code to received. Until this call, received is still empty.
    mock.fetchPremiumReferralRequests()[0]->succeed(referral);
    EXPECT_EQ(received, "CODE");
}

TEST(MockPremiumTabReminderServiceTest, RecordsKeepsAndReplacesTheObserver) {
    using Invocation = MockPremiumTabReminderService::Invocation;
    MockPremiumTabReminderService mock;
    // The accessor is null until someone observes, so a test must register an observer before
    // firing the action.
    EXPECT_EQ(mock.lastObservePremiumTabReminderToken(), nullptr);
    auto fetch = mock.fetchPremiumTabReminder([](auto) {});
    auto remove = mock.deletePremiumTabReminder([](auto) {});
    std::vector<bool> first, second;
    auto firstToken = mock.observePremiumTabReminder([&](bool value) { first.push_back(value); });
    // The second registration takes over the slot, yet both registrations remain in the record.
    auto secondToken = mock.observePremiumTabReminder([&](bool value) { second.push_back(value); });
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::fetchPremiumTabReminder(), Invocation::deletePremiumTabReminder(),
                                       Invocation::observePremiumTabReminder(),
                                       Invocation::observePremiumTabReminder()}));
    EXPECT_EQ(mock.fetchPremiumTabReminderRequests().at(0), fetch);
    EXPECT_EQ(mock.deletePremiumTabReminderRequests().at(0), remove);
    EXPECT_EQ(mock.lastObservePremiumTabReminderToken(), secondToken);
    // Delivers true to the second observer only; the first list stays empty because its token was
    // replaced as the newest.
    mock.lastObservePremiumTabReminderToken()->action(true);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});
    // Four entries shrink to three distinct ones, since the observation was recorded twice.
    EXPECT_EQ(std::unordered_set<Invocation>(mock.invocations().begin(), mock.invocations().end()).size(), 3u);
}

} // namespace
