/*
 * Covers two levels of accessibility doubles. The service double answers from preset results,
 * records reads and subscriptions, and keeps handler tokens that a test fires itself. The last
 * test instead builds the real service on top of a class-level voice-over flag and the application
 * double, showing that its reads follow those two sources. The flag is shared by the whole
 * process, so a test that raises it has to lower it again.
 */
#include "TesselAppBase/TestingSupport/Services/AccessibilityService/MockAccessibilityService.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityService.hpp"
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"
#include "TesselAppBase/TestingSupport/Services/AccessibilityService/MockAccessibility.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace {

using TesselAppBase::MockAccessibilityService;
using Invocation = MockAccessibilityService::Invocation;

TEST(MockAccessibilityServiceTest, ReadsAnswerTheResultsAndAreRecorded) {
    auto mock = std::make_shared<MockAccessibilityService>();
    // Reads go through the protocol pointer while setup and the record use the mock pointer to the
    // same object, as they would when the service is injected into other code.
    const std::shared_ptr<TesselAppBase::AccessibilityServiceProtocol> service = mock;
    EXPECT_FALSE(service->isVoiceOverEnabled());
    EXPECT_EQ(service->contentSizeCategory(), UIKit::UIContentSizeCategory::large);
    EXPECT_EQ(mock->invocations(), (std::vector<Invocation>{Invocation::isVoiceOverEnabled(), Invocation::contentSizeCategory()}));

    // Results are looked up at the time of the read, so changing them after the first reads
    // affects the next ones.
    mock->setIsVoiceOverEnabledResult(true);
    mock->setContentSizeCategoryResult(UIKit::UIContentSizeCategory::extraLarge);
    EXPECT_TRUE(service->isVoiceOverEnabled());
    EXPECT_EQ(service->contentSizeCategory(), UIKit::UIContentSizeCategory::extraLarge);
    EXPECT_EQ(mock->invocations().size(), 4u);
    // Two reads of each kind made four records; a set keeps one of each kind, which requires the
    // hash to agree with equality.
    const std::unordered_set<Invocation> distinct(mock->invocations().begin(), mock->invocations().end());
    EXPECT_EQ(distinct.size(), 2u);
}

TEST(MockAccessibilityServiceTest, ObserversAreKeptInOrderAndFiredOnlyByTheTest) {
    auto mock = std::make_shared<MockAccessibilityService>();
    TesselAppBase::AccessibilityServiceProtocol& service = *mock;
    std::vector<int> fired;
    // Each handler pushes its own number, so the final list shows both which handlers ran and in
    // what order.
    const auto first = service.addVoiceOverStatusChangeHandler([&fired] { fired.push_back(1); });
    const auto second = service.addVoiceOverStatusChangeHandler([&fired] { fired.push_back(2); });
    EXPECT_TRUE(fired.empty());
    ASSERT_EQ(mock->addVoiceOverStatusChangeHandlers().size(), 2u);
    EXPECT_EQ(mock->addVoiceOverStatusChangeHandlers()[0], first);
    EXPECT_EQ(mock->addVoiceOverStatusChangeHandlers()[1], second);
    // Voice-over and content-size subscriptions are kept in separate lists, so each can be fired
    // without touching the other.
    EXPECT_TRUE(mock->addContentSizeCategoryChangeHandlers().empty());
    EXPECT_EQ(mock->invocations(), (std::vector<Invocation>{Invocation::addVoiceOverStatusChangeHandler(),
                                                            Invocation::addVoiceOverStatusChangeHandler()}));

    (void)service.addContentSizeCategoryChangeHandler([&fired] { fired.push_back(3); });
    // Clears the record of calls but not the stored tokens, so code subscribed before a reset can
    // still be notified after it.
    mock->reset();
    EXPECT_TRUE(mock->invocations().empty());
    // What reset leaves: the tokens, still firing their handlers, even one the caller dropped.
    for (const auto& token : mock->addVoiceOverStatusChangeHandlers()) token->action();
    // The token returned for this handler was discarded above, so the mock's own reference is what
    // keeps it alive. Using at(0) makes an empty list throw instead of reading out of range.
    mock->addContentSizeCategoryChangeHandlers().at(0)->action();
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST(MockAccessibilityTest, TheClassLevelFlagIsWhatTheServiceReads) {
    auto center = std::make_shared<Foundation::NotificationCenter>();
    auto application = std::make_shared<TesselAppBase::MockApplication>();
    application->setPreferredContentSizeCategoryResult(UIKit::UIContentSizeCategory::small);
    // The application double is the service's ApplicationProtocol.
    const std::shared_ptr<const TesselAppBase::ApplicationProtocol> asApplication = application;
    // The accessibility source is passed as a type, not an object, because the flag is read
    // through static members; type_identity carries the type into the constructor.
    auto service = std::make_shared<TesselAppBase::AccessibilityService>(
        center, std::type_identity<TesselAppBase::MockAccessibility>{}, asApplication);

    EXPECT_FALSE(service->isVoiceOverEnabled());
    // Set after the service was built, yet the next read sees it: the service asks for the flag on
    // each read and does not keep a copy from construction.
    TesselAppBase::MockAccessibility::setIsVoiceOverRunning(true);
    EXPECT_TRUE(service->isVoiceOverEnabled());
    EXPECT_TRUE(TesselAppBase::MockAccessibility::isVoiceOverRunning());
    // Also restores the shared flag for tests that run later in the same process.
    TesselAppBase::MockAccessibility::setIsVoiceOverRunning(false);
    EXPECT_FALSE(service->isVoiceOverEnabled());
    EXPECT_EQ(service->contentSizeCategory(), UIKit::UIContentSizeCategory::small);
}

} // namespace
