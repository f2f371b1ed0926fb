/*
 * Checks that the accessibility service reads its settings afresh at each call and passes system
 * notifications on to handlers until their tokens end. Handlers are reached through the main
 * queue, so a test has to drain it after posting. Text size changes also go through an event
 * filter: the default one waits for a quiet period, which the tests step through with a manual
 * clock, while a caller's own filter decides for itself when to run the handler.
 */
#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityService.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Traits/UIAccessibility.hpp"
#include "TesselAppBase/Main/Utilities/EventFilters/EventFilter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TesselAppBase::AccessibilityService;
using UIKit::UIContentSizeCategory;

// Takes the place of UIKit::UIAccessibility as the type the service asks, so the answer is true
// whatever the global flag says.
struct VoiceOverOn {
    static bool isVoiceOverRunning() { return true; }
};

class FakeApplication final : public TesselAppBase::PreferredContentSizeCategoryProviding {
public:
    UIContentSizeCategory preferredContentSizeCategory() const override { return category; }
    UIContentSizeCategory category = UIContentSizeCategory::large;
};

// Runs every action at once and counts resets.
class ImmediateFilter final : public TesselAppBase::EventFilter {
public:
    // Runs the action inside the call, so tests using this filter need no clock.
    void handle(std::function<void()> action) override { action(); }
    void reset() override { ++resets; }
    int resets = 0;
};

class AccessibilityServiceTest : public ::testing::Test {
protected:
    // The main queue is shared by the whole process; draining it first keeps work left by an
    // earlier test from running in this one.
    void SetUp() override { Dispatch::MainQueue::drain(); }

    template <class Accessibility = UIKit::UIAccessibility>
    std::shared_ptr<AccessibilityService> makeService() {
        // The settings source is passed as a type only, wrapped in type_identity, since its
        // functions are static and there is no object to hand over.
        return std::make_shared<AccessibilityService>(center, std::type_identity<Accessibility>{}, application);
    }
    void postContentSizeChange() {
        center->post(UIContentSizeCategory::didChangeNotification());
        Dispatch::MainQueue::drain();
    }
    void postVoiceOverChange() {
        center->post(UIKit::UIAccessibility::voiceOverStatusDidChangeNotification());
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<Foundation::NotificationCenter> center = std::make_shared<Foundation::NotificationCenter>();
    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
};

TEST_F(AccessibilityServiceTest, ReadsTheSettingsAtEachCall) {
    EXPECT_TRUE(makeService<VoiceOverOn>()->isVoiceOverEnabled());

    auto service = makeService();
    UIKit::UIAccessibility::setVoiceOverRunning(false);
    EXPECT_FALSE(service->isVoiceOverEnabled());
    UIKit::UIAccessibility::setVoiceOverRunning(true);
    EXPECT_TRUE(service->isVoiceOverEnabled());
    // The flag is global and outlives the test, so it is put back to off.
    UIKit::UIAccessibility::setVoiceOverRunning(false);

    EXPECT_EQ(service->contentSizeCategory(), UIContentSizeCategory::large);
    application->category = UIContentSizeCategory::accessibilityLarge;
    EXPECT_EQ(service->contentSizeCategory(), UIContentSizeCategory::accessibilityLarge);
}

TEST_F(AccessibilityServiceTest, VoiceOverHandlerRunsOncePerNotificationOnTheMainQueue) {
    auto service = makeService();
    int calls = 0;
    auto token = service->addVoiceOverStatusChangeHandler([&calls] { ++calls; });

    // Posts directly because postVoiceOverChange() also drains the queue, which would hide that
    // the handler has not run yet.
    center->post(UIKit::UIAccessibility::voiceOverStatusDidChangeNotification());
    EXPECT_EQ(calls, 0) << "delivered through the main queue";
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1);
    postVoiceOverChange();
    EXPECT_EQ(calls, 2);
    postContentSizeChange();
    EXPECT_EQ(calls, 2);

    token->invalidate();
    postVoiceOverChange();
    EXPECT_EQ(calls, 2);
}

TEST_F(AccessibilityServiceTest, FiveTextSizeChangesRunTheHandlerOnceAfterTheLast) {
    Dispatch::Testing::ManualClock clock;
    auto service = makeService();
    int calls = 0;
    auto token = service->addContentSizeCategoryChangeHandler([&calls] { ++calls; });

    for (int change = 0; change < 5; ++change) {
        // The gaps of 0.05 s are shorter than the filter's delay, so each change restarts the
        // wait. The last one comes at 4 x 0.05 = 0.20 s; the handler has not run at 0.29 s and has
        // run once by 0.301 s.
        if (change > 0) clock.advance(0.05);
        postContentSizeChange();
    }
    clock.advance(0.09);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 0);
    clock.advance(0.011);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(AccessibilityServiceTest, InvalidatingATextSizeTokenStopsLaterCallsButNotOneAlreadyScheduled) {
    Dispatch::Testing::ManualClock clock;
    auto service = makeService();
    int calls = 0;
    auto token = service->addContentSizeCategoryChangeHandler([&calls] { ++calls; });

    postContentSizeChange();
    token->invalidate();
    // A second invalidate() must do no harm.
    token->invalidate();
    clock.advance(0.1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1) << "invalidation drops the filter without resetting it";

    // This change comes after the token ended, so the count stays at the one call that was already
    // scheduled.
    postContentSizeChange();
    clock.advance(0.1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(AccessibilityServiceTest, HandsEveryTextSizeChangeToTheCallersFilter) {
    auto service = makeService();
    auto filter = std::make_shared<ImmediateFilter>();
    int calls = 0;
    auto token = service->addContentSizeCategoryChangeHandler(filter, [&calls] { ++calls; });

    postContentSizeChange();
    postContentSizeChange();
    EXPECT_EQ(calls, 2);

    token->invalidate();
    EXPECT_EQ(filter->resets, 0);
    // The token is still alive here, so a count of 1, the local variable, shows that invalidate()
    // itself let go of the filter.
    EXPECT_EQ(filter.use_count(), 1) << "neither the token nor the centre keeps the filter";
}

TEST_F(AccessibilityServiceTest, TokensEndTheirObservationAlsoWithoutTheService) {
    auto service = makeService();
    int voiceOverCalls = 0;
    int textSizeCalls = 0;
    auto voiceOver = service->addVoiceOverStatusChangeHandler([&] { ++voiceOverCalls; });
    // The filter is a temporary that the test does not keep, so it lives on only through the
    // registration.
    auto textSize =
        service->addContentSizeCategoryChangeHandler(std::make_shared<ImmediateFilter>(), [&] { ++textSizeCalls; });

    const std::weak_ptr<AccessibilityService> weakService = service;
    // This drops the only strong reference the test holds, so the service can expire only if the
    // registered blocks do not own it. The handlers must still run afterwards.
    service.reset();
    EXPECT_TRUE(weakService.expired()) << "the observer blocks do not hold the service";

    postVoiceOverChange();
    postContentSizeChange();
    EXPECT_EQ(voiceOverCalls, 1);
    EXPECT_EQ(textSizeCalls, 1);

    voiceOver->invalidate();
    // Destroying a token has to end its observation just as invalidate() does; the unchanged
    // counts below cover both ways.
    textSize.reset();  // released without invalidate()
    postVoiceOverChange();
    postContentSizeChange();
    EXPECT_EQ(voiceOverCalls, 1);
    EXPECT_EQ(textSizeCalls, 1);
}

} // namespace
