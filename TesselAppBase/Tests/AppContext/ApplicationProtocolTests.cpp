/*
 * Drives the app's application interface through its adapter and reads the effect from the
 * platform's shared application or from a test URL opener that records requests. The application
 * is shared by the whole process, so the fixture installs a new opener before each test and resets
 * the application afterwards. The search for the first responder runs against the same
 * application, with a real window and view. The mapping from application state to session type is
 * a pure function and is tested without the fixture.
 */
#include "TesselAppBase/Main/AppContext/UIApplicationAdapter.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/TestURLOpener.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/AppContext/UIResponder+FindFirst.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/SessionType+ApplicationState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using TesselAppBase::UIApplicationAdapter;

class FocusableView final : public UIKit::UIView {
public:
    // A UIView refuses first responder status by default, so without this override
    // becomeFirstResponder would fail.
    bool canBecomeFirstResponder() const override { return true; }
};

class UIApplicationAdapterTest : public testing::Test {
protected:
    void SetUp() override { UIKit::Testing::setURLOpener(opener); }
    void TearDown() override {
        // Drained before the reset, so that callbacks still queued run against this test's state
        // and not against an application already reset.
        Dispatch::MainQueue::drain();
        UIKit::Testing::resetApplication();
    }

    std::shared_ptr<UIKit::Testing::TestURLOpener> opener = std::make_shared<UIKit::Testing::TestURLOpener>();
    // Typed as the interface, so the tests call what app code that knows only the interface can
    // call.
    TesselAppBase::ApplicationProtocol& application = *UIApplicationAdapter::shared();
};

TEST_F(UIApplicationAdapterTest, OpenLinkOpensAnHttpURLOnlyWhenTheApplicationCanOpenIt) {
    // A refusal must end the matter after one question, with nothing opened. The second half sends
    // the same link with the answer turned to yes.
    opener->canOpenAnswer = false;
    application.openLink("https://example.com/recipes?q=rice soup");
    EXPECT_EQ(opener->canOpenRequests().size(), 1u);
    EXPECT_TRUE(opener->openRequests().empty());

    opener->canOpenAnswer = true;
    application.openLink("https://example.com/recipes?q=rice soup");
    ASSERT_EQ(opener->openRequests().size(), 1u);
    // The space in the given text has to be percent-encoded on the way to the opener: "rice soup"
    // becomes "rice%20soup".
    EXPECT_EQ(opener->openRequests()[0].url.absoluteString(), "https://example.com/recipes?q=rice%20soup");
    EXPECT_TRUE(opener->openRequests()[0].options.empty());
}

TEST_F(UIApplicationAdapterTest, OpenLinkWithTextThatMakesNoURLAsksNothing) {
    opener->canOpenAnswer = true;
    // The bytes 0xff and 0xfe never occur in UTF-8, so no URL comes of this text and even the
    // question whether it can be opened is skipped.
    application.openLink("\xff\xfe");
    EXPECT_TRUE(opener->canOpenRequests().empty());
    EXPECT_TRUE(opener->openRequests().empty());
}

TEST_F(UIApplicationAdapterTest, RequirementsAreThePlatformMembers) {
    auto& platform = *UIKit::UIApplication::shared();
    // Each value is set on one side and read on the other: badge and indicator go from the adapter
    // to the platform, state and text size come from the platform to the adapter.
    application.setApplicationIconBadgeNumber(4);
    EXPECT_EQ(platform.applicationIconBadgeNumber(), 4);
    application.setNetworkActivityIndicatorVisible(true);
    EXPECT_TRUE(platform.isNetworkActivityIndicatorVisible());
    UIKit::Testing::setApplicationState(UIKit::UIApplicationState::background);
    EXPECT_EQ(application.applicationState(), UIKit::UIApplicationState::background);
    UIKit::Testing::setPreferredContentSizeCategory(UIKit::UIContentSizeCategory::extraLarge);
    EXPECT_EQ(application.preferredContentSizeCategory(), UIKit::UIContentSizeCategory::extraLarge);

    auto window = UIKit::Testing::showInWindow(UIKit::make<UIKit::UIViewController>());
    const auto windows = application.windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());

    bool answered = false;
    opener->openAnswer = true;
    application.open(*Foundation::URL::fromString("https://example.com"), [&answered](bool) { answered = true; });
    // A completion may still be waiting on the main queue, so the queue is emptied before the flag
    // is read.
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(answered);
}

TEST_F(UIApplicationAdapterTest, FindFirstAnswersTheFirstResponderOrNothing) {
    auto root = UIKit::make<UIKit::UIViewController>();
    auto window = UIKit::Testing::showInWindow(root);
    EXPECT_EQ(TesselAppBase::findFirst(application), nullptr);

    auto field = UIKit::make<FocusableView>();
    // The view has to be in a window's hierarchy before it can become first responder.
    root->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(TesselAppBase::findFirst(application), field);

    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(TesselAppBase::findFirst(application), nullptr) << "an earlier answer is not kept";
}

TEST(SessionTypeTest, OnlyTheActiveStateIsForeground) {
    using State = UIKit::UIApplicationState;
    EXPECT_EQ(TesselAppBase::makeSessionType(State::active), Endpointry::SessionType::foreground);
    EXPECT_EQ(TesselAppBase::makeSessionType(State::inactive), Endpointry::SessionType::background);
    EXPECT_EQ(TesselAppBase::makeSessionType(State::background), Endpointry::SessionType::background);
    // 9 is none of the named states, so this checks that the mapping falls back to background for
    // a value it does not know.
    EXPECT_EQ(TesselAppBase::makeSessionType(static_cast<State>(9)), Endpointry::SessionType::background);
}

} // namespace
