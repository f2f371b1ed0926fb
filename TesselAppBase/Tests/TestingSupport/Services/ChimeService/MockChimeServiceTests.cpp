/*
 * Checks the double for unchecked notification counts and device registration. Assigning counts
 * stores them and notifies the current subscriber, even when nothing changed; the service's own
 * update operation does the same and then records itself. Registration answers at once, with a
 * device built from the arguments or with a preset error, and logs the tokens tried. The remaining
 * operations are accepted without any effect.
 */
#include "TesselAppBase/TestingSupport/Services/ChimeService/MockChimeService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Entityset::ChimeType;
using TesselAppBase::ChimeServiceProtocol;
using TesselAppBase::MockChimeService;
using TesselAppBase::RemoteNotification;
using Counts = ChimeServiceProtocol::Counts;
using Invocation = MockChimeService::Invocation;

// Every notification the subscriber heard, with the service it was handed.
struct Heard {
    std::vector<Counts> counts;
    // Addresses kept for identity comparison only; they are valid while the mock that sent them
    // lives.
    std::vector<const ChimeServiceProtocol*> services;
};

TEST(MockChimeServiceTest, NotifiesTheSubscriberOnEveryAssignment) {
    auto mock = std::make_shared<MockChimeService>();
    ChimeServiceProtocol& service = *mock;
    EXPECT_TRUE(service.uncheckedCounts().empty());
    EXPECT_EQ(mock->handlerToken(), nullptr);

    // Nobody to tell yet, and nothing recorded.
    mock->setUncheckedCounts({{ChimeType::comment, 1}});
    EXPECT_TRUE(mock->invocations().empty());

    Heard heard;
    auto token = service.subscribeToUncheckedCountsUpdates([&](ChimeServiceProtocol& from, const Counts& counts) {
        heard.services.push_back(&from);
        heard.counts.push_back(counts);
    });
    EXPECT_EQ(mock->handlerToken(), token);
    // Subscribing does not replay the counts already stored, although a comment count was set
    // earlier.
    EXPECT_TRUE(heard.counts.empty());

    mock->setUncheckedCounts({{ChimeType::comment, 1}});       // equal counts still notify
    mock->setUncheckedCount(ChimeType::newFollower, 2);         // one count in place: the whole dictionary
    // Direct assignment by a test is setup, not a call made by the code under test, so it stays
    // out of the record.
    EXPECT_TRUE(mock->invocations().empty());
    const Counts both{{ChimeType::comment, 1}, {ChimeType::newFollower, 2}};
    ASSERT_EQ(heard.counts.size(), 2u);
    // The second notification carries comment 1 as well as newFollower 2, so a subscriber can
    // replace its whole copy with what it receives.
    EXPECT_EQ(heard.counts[1], both);
    // The handler is given the protocol view of the same mock, hence the comparison with the
    // reference's address.
    EXPECT_EQ(heard.services[0], &service);

    // A second subscription replaces the first.
    int secondCalls = 0;
    auto second = service.subscribeToUncheckedCountsUpdates([&](ChimeServiceProtocol&, const Counts&) { ++secondCalls; });
    // Called twice with the same counts to show that neither the notification nor the record drops
    // a repeat.
    service.updateUncheckedCounts(both);
    service.updateUncheckedCounts(both);
    EXPECT_EQ(secondCalls, 2);
    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::updateUncheckedCounts(both), Invocation::updateUncheckedCounts(both)}));
    EXPECT_EQ(heard.counts.size(), 2u) << "the replaced subscriber is not called again";
    EXPECT_EQ(service.uncheckedCounts(), both);
}

TEST(MockChimeServiceTest, TheRequirementRecordsAfterItsNotification) {
    MockChimeService mock;
    std::vector<std::size_t> recordSizeWhenNotified;
    // Captures the length of the record at the moment of each notification, which exposes the
    // order of the two steps inside the update.
    auto token = mock.subscribeToUncheckedCountsUpdates(
        [&](ChimeServiceProtocol&, const Counts&) { recordSizeWhenNotified.push_back(mock.invocations().size()); });
    mock.updateUncheckedCounts(Counts{{ChimeType::cooksnap, 4}});
    mock.updateUncheckedCounts(Counts{{ChimeType::cooksnap, 4}});
    // The first notification sees 0 entries and the second sees 1, the one left by the first
    // update. Were the call recorded before notifying, the sizes would be 1 and 2.
    EXPECT_EQ(recordSizeWhenNotified, (std::vector<std::size_t>{0, 1}));
}

TEST(MockChimeServiceTest, RegistrationAnswersWithADeviceOrThePresetError) {
    MockChimeService mock;
    mock.setUncheckedCounts({{ChimeType::comment, 9}});
    std::vector<Base::Result<Entityset::Device, Endpointry::NetworkError>> results;
    // One completion serves both registering and unregistering, since their results share a type;
    // it moves each result into the list in call order.
    const auto keep = [&](auto result) { results.push_back(std::move(result)); };

    mock.register_("device-1", {ChimeType::comment}, {}, keep);
    mock.register_("device-2", {}, {RemoteNotification::NotificationType::chime}, keep);
    ASSERT_EQ(results.size(), 2u);
    const Entityset::Device first = *results[0].value();
    EXPECT_EQ(first.token, "device-1");
    EXPECT_EQ(first.platform, Entityset::Device::Platform::ios);
    EXPECT_EQ(first.appBadgeSubscriptions, std::unordered_set<ChimeType>{ChimeType::comment});
    // The count is 0 and the device's unchecked counts are empty even though the mock holds 9
    // comments, so the device is not filled from the mock's own counts.
    EXPECT_EQ(first.appBadgeCount, 0);
    EXPECT_TRUE(first.pushNotificationSubscriptions.empty());
    EXPECT_TRUE(first.uncheckedCounts.empty());
    // Subscriptions are typed on the way in but stored on the device as raw strings, so the
    // expected text is taken from the type's own raw value.
    EXPECT_EQ(results[1].value()->pushNotificationSubscriptions,
              std::vector<std::string>{std::string(RemoteNotification::NotificationType(
                  RemoteNotification::NotificationType::chime).rawValue())});

    // The preset error is not used up by one call: device-3 and device-4 both fail with it.
    mock.setRegisterError(Endpointry::NetworkError::forbidden());
    results.clear();
    mock.register_("device-3", {}, {}, keep);
    mock.register_("device-4", {}, {}, keep);
    // Unregistering has an error of its own, so it still succeeds while registration is set to
    // fail.
    mock.unregister("device-5", keep);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].error(), Endpointry::NetworkError::forbidden());
    EXPECT_EQ(results[1].error(), Endpointry::NetworkError::forbidden());
    EXPECT_EQ(results[2].value()->token, "device-5");
    // Failed attempts are logged too, so the list holds what was tried, not what is registered.
    EXPECT_EQ(mock.registerAttempts(), (std::vector<std::string>{"device-1", "device-2", "device-3", "device-4"}));
    EXPECT_EQ(mock.unregisterAttempts(), std::vector<std::string>{"device-5"});

    mock.setUnregisterError(Endpointry::NetworkError::notFound());
    mock.unregister("device-6", keep);
    EXPECT_EQ(results.back().error(), Endpointry::NetworkError::notFound());
}

TEST(MockChimeServiceTest, UnfakedOperationsDoNothing) {
    MockChimeService mock;
    mock.setUncheckedCounts({{ChimeType::comment, 1}});
    int completions = 0;
    // Wrapping the lambda in the Completion type selects the overload that takes a completion
    // instead of counts. The two behave differently: this one neither stores, notifies nor
    // records.
    mock.updateUncheckedCounts(ChimeServiceProtocol::Completion([&](auto) { ++completions; }));
    mock.markItemsAsChecked([&](auto) { ++completions; });
    mock.markItemAsRead(3);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(mock.invocations().empty());
    // The counts set at the start survive, so marking items as checked or read does not clear them
    // here.
    EXPECT_EQ(mock.uncheckedCounts(), (Counts{{ChimeType::comment, 1}}));
}

} // namespace
