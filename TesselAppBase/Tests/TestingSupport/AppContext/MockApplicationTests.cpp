/*
 * Checks the application double through its own setters and through the application protocol.
 * Setters feed the values that reads return, and opens leave their arguments in two separate
 * slots: openUrlWithOptions for a URL with its options, openLinkString for the double's own
 * openLink. The protocol's openLink takes a longer path, through canOpenURL and then open, so its
 * result lands in the first slot. State changes are observed on the default notification center,
 * while the indicator test uses a center of its own and drains the main queue by hand.
 */
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/NetworkActivityIndicatorController.hpp"
#include "Outside/Endpointry/TesselAPI.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using TesselAppBase::ApplicationProtocol;
using TesselAppBase::MockApplication;
using State = UIKit::UIApplicationState;

// Dereferences the parse result directly, so the text must be a valid URL; the literals in this
// file are.
Foundation::URL url(const char* text) { return *Foundation::URL::fromString(text); }

TEST(MockApplicationTest, StartsAsAnActiveApplicationThatOpensNothing) {
    MockApplication application;
    EXPECT_TRUE(application.windows().empty());
    EXPECT_EQ(application.applicationState(), State::active);
    EXPECT_EQ(application.applicationIconBadgeNumber(), 0);
    EXPECT_FALSE(application.isNetworkActivityIndicatorVisible());
    // Both slots are empty until something is opened, which lets later tests tell "nothing opened"
    // from "opened with empty options".
    EXPECT_FALSE(application.openUrlWithOptions());
    EXPECT_FALSE(application.canOpenURL(url("https://example.com")));
    EXPECT_FALSE(application.openLinkString());
    EXPECT_EQ(application.preferredContentSizeCategory(), UIKit::UIContentSizeCategory::large);
    EXPECT_FALSE(application.sendAction(UIKit::Selector("anything:"), nullptr, nullptr, nullptr));
}

TEST(MockApplicationTest, DidBecomeActiveIsPostedOnlyOnTheTransitionIntoActive) {
    MockApplication application;
    int posted = 0;
    const auto& center = Foundation::NotificationCenter::default_();
    // The block captures the counter and the application by reference and is registered on the
    // shared default center, so it has to be removed before this test returns; otherwise a later
    // post could reach dead locals.
    const auto observer = center->addObserver(UIKit::UIApplication::didBecomeActiveNotification(), {}, std::nullopt,
                                              [&](const Foundation::Notification& notification) {
                                                  EXPECT_EQ(application.applicationState(), State::active)
                                                      << "posted after the value is stored";
                                                  EXPECT_FALSE(notification.userInfo());
                                                  ++posted;
                                              });
    // The double starts active, so this assignment is active to active and must not post.
    application.setApplicationState(State::active);
    EXPECT_EQ(posted, 0);
    // Leaving active and moving between two non-active states are both silent; the count stays 0
    // until the next assignment enters active from inactive.
    application.setApplicationState(State::background);
    application.setApplicationState(State::inactive);
    EXPECT_EQ(posted, 0);
    application.setApplicationState(State::active);
    EXPECT_EQ(posted, 1);
    application.setApplicationState(State::active);
    EXPECT_EQ(posted, 1);
    center->removeObserver(observer);
}

TEST(MockApplicationTest, OpenKeepsTheLastPairAndNeverCompletes) {
    MockApplication application;
    bool completed = false;
    UIKit::UIApplicationOpenExternalURLOptions options;
    // The first open carries an option and the second carries none, so finding empty options
    // afterwards shows that the pair was replaced as a whole and not merged.
    options.emplace(UIKit::UIApplicationOpenExternalURLOptionsKey::universalLinksOnly(), Foundation::AnyValue(true));
    application.open(url("https://example.com/a"), options, [&completed](bool) { completed = true; });
    application.open(url("https://example.com/b"), {}, [&completed](bool) { completed = true; });
    ASSERT_TRUE(application.openUrlWithOptions());
    EXPECT_EQ(application.openUrlWithOptions()->url, url("https://example.com/b"));
    EXPECT_TRUE(application.openUrlWithOptions()->options.empty());
    EXPECT_FALSE(completed);
}

TEST(MockApplicationTest, OpenLinkThroughTheProtocolReachesTheSharedOperationNotTheDoublesOwn) {
    MockApplication application;
    // The static type decides which openLink runs: through this reference it is the protocol's, on
    // the object itself it is the double's member of the same name. The two calls have different
    // effects, so swapping one for the other changes what the test proves.
    ApplicationProtocol& protocol = application;

    protocol.openLink("https://example.com/recipes");
    EXPECT_FALSE(application.openUrlWithOptions()) << "canOpenURL is still false";
    EXPECT_FALSE(application.openLinkString());

    // With the answer now true, the same call gets past the canOpenURL check and reaches open with
    // the parsed URL and no options.
    application.setCanOpenURL(true);
    protocol.openLink("https://example.com/recipes");
    ASSERT_TRUE(application.openUrlWithOptions());
    EXPECT_EQ(application.openUrlWithOptions()->url.absoluteString(), "https://example.com/recipes");
    EXPECT_TRUE(application.openUrlWithOptions()->options.empty());
    EXPECT_FALSE(application.openLinkString());

    // The double's own member only stores the text.
    application.openLink("other text");
    EXPECT_EQ(application.openLinkString(), std::optional<std::string>("other text"));
    // The URL slot still holds the earlier link, so the double's own openLink left it alone.
    EXPECT_EQ(application.openUrlWithOptions()->url.absoluteString(), "https://example.com/recipes");

    // The completion may be null here, since the double does not call it.
    protocol.open(url("https://example.com/c"), nullptr);
    EXPECT_EQ(application.openUrlWithOptions()->url, url("https://example.com/c"));
}

TEST(MockApplicationTest, DrivesTheIndicatorAsTheHostsDisplayable) {
    auto application = std::make_shared<MockApplication>();
    auto center = std::make_shared<Foundation::NotificationCenter>();
    // The controller receives the double as the object whose indicator it drives, along with a
    // private center, so posts made elsewhere cannot disturb the flag.
    const TesselAppBase::NetworkActivityIndicatorController controller(application, center,
                                                                       Dispatch::DispatchQueue::main());
    center->post(Endpointry::TesselAPI::showNetworkActivityIndicatorEvent());
    // The controller was given the main queue for its work, so the queue is drained before each
    // read of the flag; without that the flag could still show its previous value.
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(application->isNetworkActivityIndicatorVisible());
    center->post(Endpointry::TesselAPI::dismissNetworkActivityIndicatorEvent());
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(application->isNetworkActivityIndicatorVisible());
}

} // namespace
