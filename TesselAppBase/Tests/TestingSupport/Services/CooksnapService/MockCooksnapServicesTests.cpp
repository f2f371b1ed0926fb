/*
 * Checks two mocks that answer their fetches immediately from stubs and log calls in an invocation
 * record. The reminder mock completes only its two fetches; its record and dismiss operations are
 * logged and their completions dropped. The cooksnap mock answers most operations with the
 * standard network error, while subscribers are stored as tokens for the test to fire. Since
 * answers arrive inside the call, the counters can be checked on the next line.
 */
#include "TesselAppBase/TestingSupport/Services/CooksnapReminderService/MockCooksnapReminderService.hpp"
#include "TesselAppBase/TestingSupport/Services/CooksnapService/MockCooksnapService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

using TesselAppBase::CooksnapReminderServiceProtocol;
using TesselAppBase::CooksnapServiceProtocol;
using TesselAppBase::MockCooksnapReminderService;
using TesselAppBase::MockCooksnapService;
using TesselAppBase::MockNetworkError;

TEST(MockCooksnapReminderServiceTest, FetchesAnswerAtOnceAndTheRestOnlyRecord) {
    using Invocation = MockCooksnapReminderService::Invocation;
    auto mock = std::make_shared<MockCooksnapReminderService>();
    CooksnapReminderServiceProtocol& service = *mock;
    int answered = 0;
    service.getReminder([&](auto result) {
        ++answered;
        EXPECT_EQ(result.error(), MockNetworkError::standard());
        // The entry must already be in place when the completion runs, so a completion may inspect
        // the record.
        EXPECT_EQ(mock->invocations().back(), Invocation::getReminder());
    });
    service.getPassiveReminder([&](auto result) {
        ++answered;
        EXPECT_EQ(result.error(), MockNetworkError::standard());
    });
    EXPECT_EQ(answered, 2);

    mock->setGetReminderResult(MockCooksnapReminderService::ReminderStub::success(Entityset::CooksnapReminder{}));
    // A success adds 10 and a failure nothing, so 2 + 10 + 10 gives 22 only if both calls see the
    // new stub. The stub is therefore not used up by the first answer.
    service.getReminder([&](auto result) { answered += result.isSuccess() ? 10 : 0; });
    service.getReminder([&](auto result) { answered += result.isSuccess() ? 10 : 0; });
    EXPECT_EQ(answered, 22);

    // Stays at zero because these operations discard their completions; code that waits for one of
    // them will not proceed with this mock. For recordReminder the completion may also be left
    // out.
    int never = 0;
    service.recordReminder(1, [&](auto) { ++never; });
    service.recordReminder(1);
    service.recordPassiveReminder(1, [&](auto) { ++never; });
    service.dismissReminder(Entityset::CooksnapReminderDismissal{}, [&](auto) { ++never; });
    service.dismissPassiveReminder(1, [&](auto) { ++never; });
    EXPECT_EQ(never, 0);
    // Skips the four fetches made earlier, three getReminder and one getPassiveReminder, to
    // compare only the five calls that merely record.
    EXPECT_EQ(std::vector<Invocation>(mock->invocations().begin() + 4, mock->invocations().end()),
              (std::vector<Invocation>{Invocation::recordReminder(), Invocation::recordReminder(),
                                       Invocation::recordPassiveReminder(), Invocation::dismissReminder(),
                                       Invocation::dismissPassiveReminder()}));
    // Nine entries collapse to six distinct ones, which needs hashing and equality to agree:
    // repeated getReminder and recordReminder calls each count once.
    EXPECT_EQ(std::unordered_set<Invocation>(mock->invocations().begin(), mock->invocations().end()).size(), 6u);
}

TEST(MockCooksnapServiceTest, AnswersAtOnceRecordsAndKeepsSubscribers) {
    using Invocation = MockCooksnapService::Invocation;
    auto mock = std::make_shared<MockCooksnapService>();
    CooksnapServiceProtocol& service = *mock;
    int answered = 0;
    const auto expectDefault = [&](const auto& result) {
        ++answered;
        EXPECT_EQ(result.error(), MockNetworkError::standard());
    };

    // getList is the exception in this mock: it returns null, does not run its completion and
    // leaves no entry in the record.
    int listed = 0;
    EXPECT_EQ(service.getList(1, "q", 1, [&](auto) { ++listed; }), nullptr);
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(mock->invocations().empty());

    EXPECT_EQ(service.getLatestCooksnaps({}, expectDefault), nullptr);
    EXPECT_EQ(service.getCooksnapsFromMyNetwork({}, expectDefault), nullptr);
    service.fetchCooksnap(1, expectDefault);
    service.sendCooksnap(1, nullptr, std::nullopt, expectDefault);
    service.deleteCooksnap(1, expectDefault);
    service.reportCooksnap(1, true, expectDefault);
    service.reportCooksnap(2, true, expectDefault);
    service.reportCooksnap(2, false, expectDefault);
    service.storeCooksnaps({});
    // Two lists, one fetch, one send, one delete and three reports make eight answers.
    // storeCooksnaps has no completion, so it adds none.
    EXPECT_EQ(answered, 8);

    std::vector<int> heard;
    // Subscribing delivers nothing up front; the closure is merely kept in subscription order and
    // the call recorded.
    auto first = service.subscribeToStoredCooksnapsUpdates([&](const auto&) { heard.push_back(1); });
    auto second = service.subscribeToStoredCooksnapsUpdates([&](const auto&) { heard.push_back(2); });
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(mock->changesToken().size(), 2u);
    EXPECT_EQ(mock->changesToken()[0], first);
    EXPECT_EQ(mock->changesToken()[1], second);
    // Only the first subscriber hears this, because the test runs that token's own action. Storing
    // cooksnaps on the mock is not what triggers it.
    mock->changesToken()[0]->action({{5, Storehold::CooksnapsDataStoreChange::inserted}});
    EXPECT_EQ(heard, std::vector<int>{1});

    // Eleven entries, with getList missing. Reports for ids 1 and 2 produce equal entries when the
    // flag is true, so the record tells reports apart by flag and not by id.
    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::fetchLatestCooksnaps(), Invocation::fetchCooksnapsFromMyNetwork(),
                                       Invocation::fetchCooksnap(), Invocation::sendCooksnap(),
                                       Invocation::deleteCooksnap(), Invocation::reportCooksnap(true),
                                       Invocation::reportCooksnap(true), Invocation::reportCooksnap(false),
                                       Invocation::storeCooksnaps(), Invocation::subscribeToUpdates(),
                                       Invocation::subscribeToUpdates()}));
}

} // namespace
