/*
 * Drives the large content viewer with simulated touches and a manual clock, checking when it
 * appears, what it shows and which action the lift runs. The fixture supplies a window, a content
 * view and the clock; a test sets the text size, presses, calls wait to let the long-press delay
 * pass, then moves or lifts the finger and reads the viewer back. The first tests use a Button
 * that counts its events, and later ones repeat the gesture on navigation bar items, tabs and a
 * whole tab controller. The text size must be set before the press, since it decides whether a
 * viewer comes up.
 */
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/LargeContentViewerTesting.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKitTests {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::UIContentSizeCategory;
using UIKit::UIControlEvent;
using UIKit::UIView;
namespace Testing = UIKit::Testing;

// A button as an app makes one: its title in a label, a release inside as its primary action,
// and its title and icon as large content.
class Button : public UIKit::UIControl {
public:
    // The title and flag are only stored here, and setUp applies them once the object has an
    // owner.
    Button(const CGRect& frame, std::string title, bool showsLargeContent)
        : UIControl(frame), title_(std::move(title)), showsLargeContent_(showsLargeContent) {}

    // Counted apart from touchUpInsides so a test can see that one lift raises both events, and
    // each of them once.
    int primaryActions = 0;
    int touchUpInsides = 0;
    // Kept by the button so a test can compare it with the image the viewer reports.
    const UIKit::UIImageRef icon = solidImage(24, 24, red);

protected:
    // The targets need shared_from_this, which works only once a shared_ptr owns the button, so
    // this cannot be done in the constructor.
    void setUp() override {
        UIControl::setUp();
        auto label = UIKit::make<UIKit::UILabel>(bounds());
        label->setText(title_);
        addSubview(label);
        // The interaction is added below whatever this flag says, so a button made with false
        // differs only in not offering its content.
        setShowsLargeContentViewer(showsLargeContent_);
        setScalesLargeContentImage(true);
        setLargeContentTitle(title_);
        setLargeContentImage(icon);
        addInteraction(std::make_shared<UIKit::UILargeContentViewerInteraction>());
        // Weak, so that the button's own target list does not keep the button alive after its last
        // outside owner lets go.
        const std::weak_ptr<Button> self = std::static_pointer_cast<Button>(shared_from_this());
        addTarget(self, UIKit::Selector("primary:"), [](Button& button) { ++button.primaryActions; },
                  UIControlEvent::primaryActionTriggered());
        addTarget(self, UIKit::Selector("upInside:"), [](Button& button) { ++button.touchUpInsides; },
                  UIControlEvent::touchUpInside());
    }
    // Makes a release inside raise the primary action too, so an ordinary tap adds one to both
    // counters.
    bool sendsPrimaryActionOnTouchUpInside() const override { return true; }

private:
    std::string title_;
    bool showsLargeContent_;
};

CGPoint centre(const CGRect& rect) { return {rect.midX(), rect.midY()}; }

class LargeContentViewerTests : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with an empty content view in a fresh window.
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        content = UIKit::make<UIView>(window->bounds());
        window->addSubview(content);
    }
    // The content view fills the window from its origin, so a button's frame can be used directly
    // as window coordinates for touches.
    std::shared_ptr<Button> addButton(const CGRect& frame, const std::string& title, bool showsLargeContent = true) {
        auto button = UIKit::make<Button>(frame, title, showsLargeContent);
        content->addSubview(button);
        return button;
    }
    void wait(double seconds) {
        // The time has to move first, so that work which falls due is there for the drain to run.
        // With the steps swapped, it would still be waiting when the test looks.
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }
    // The window is 390 by 844, so the centre is (195, 422). The small tolerance only absorbs
    // rounding.
    void expectCentredInWindow(const CGRect& frame) const {
        EXPECT_NEAR(frame.midX(), window->bounds().midX(), 1e-9);
        EXPECT_NEAR(frame.midY(), window->bounds().midY(), 1e-9);
    }
    // Reads the window anew on each call, so a value saved earlier does not follow later moves.
    std::optional<Testing::ShownLargeContentViewer> viewer() const { return Testing::shownLargeContentViewer(*window); }

    // Declared before the views, so it exists before they are built and is destroyed after they
    // are.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIView> content;
};

TEST_F(LargeContentViewerTests, AtAnAccessibilitySizeAPressShowsTheItemFollowsTheFingerAndTheLiftTapsIt) {
    // Held in a named variable so that it lasts until the test ends. An unnamed temporary would be
    // gone after this line.
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraLarge);
    auto first = addButton({20, 700, 100, 44}, "First");
    auto second = addButton({140, 700, 100, 44}, "Second");

    Testing::touchDown(*window, centre(first->frame()));
    // Nothing shows at 0.4 seconds but the viewer is up at 0.6. Other tests find it after 0.5, so
    // the delay lies above 0.4 and no higher than 0.5.
    wait(0.4);
    EXPECT_FALSE(viewer()) << "not before the long-press delay";
    EXPECT_TRUE(first->isHighlighted());
    wait(0.2);

    auto shown = viewer();
    ASSERT_TRUE(shown) << "the viewer is up after the delay";
    EXPECT_EQ(shown->title, "First");
    EXPECT_EQ(shown->image, first->icon);
    EXPECT_TRUE(shown->isFrontmost);
    expectCentredInWindow(shown->frame);
    EXPECT_GE(shown->frame.width(), 100) << "large, not a tooltip";
    EXPECT_FALSE(first->isHighlighted()) << "the viewer took the touch from the button";
    // The viewer is in the window at this point, yet hit testing still reaches the button and not
    // the viewer.
    EXPECT_EQ(window->hitTest(centre(first->frame()), nullptr), first) << "the viewer lets touches through";

    // The first centre is (70, 722), so this step lands at x 130, in the gap between the buttons,
    // which span 20 to 120 and 140 to 240. The next step reaches the second button.
    Testing::touchMove(*window, {centre(first->frame()).x + 60, centre(first->frame()).y});
    Testing::touchMove(*window, centre(second->frame()));
    shown = viewer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Second");
    expectCentredInWindow(shown->frame);
    EXPECT_FALSE(second->isHighlighted());

    Testing::touchUp(*window, centre(second->frame()));
    EXPECT_FALSE(viewer()) << "gone with the finger";
    // The touch began on the first button, but the action belongs to the item under the finger at
    // the lift.
    EXPECT_EQ(second->primaryActions, 1);
    EXPECT_EQ(second->touchUpInsides, 1);
    EXPECT_EQ(first->primaryActions, 0);
    EXPECT_EQ(first->touchUpInsides, 0);
}

TEST_F(LargeContentViewerTests, TheLiftRunsTheActionOfTheItemUnderTheFingerOnce) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityMedium);
    struct Case {
        const char* name;
        CGPoint lift;
        int firstActions;
        int secondActions;
    };
    // The buttons added below have their centres at (70, 722) and (190, 722), and the third point
    // lies well above both.
    const std::vector<Case> cases{
        {"on the pressed button", {70, 722}, 1, 0},
        {"on the other button", {190, 722}, 0, 1},
        {"away from every button", {200, 300}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loops over a copy of the list, because each removal changes the original. New buttons in
        // every round also start with their counters at zero.
        for (const auto& subview : std::vector(content->subviews())) subview->removeFromSuperview();
        auto first = addButton({20, 700, 100, 44}, "First");
        auto second = addButton({140, 700, 100, 44}, "Second");
        Testing::touchDown(*window, {70, 722});
        wait(0.5);
        ASSERT_TRUE(viewer());
        Testing::touchMove(*window, c.lift);
        // True only for the third case, whose lift is at y 300 while the buttons start at 700.
        if (c.lift.y < 700) {
            EXPECT_EQ(viewer()->title, "First") << "off the items the last stays";
        }
        Testing::touchUp(*window, c.lift);
        EXPECT_FALSE(viewer());
        EXPECT_EQ(first->primaryActions, c.firstActions);
        // Compared with the same expected count, so the two events must come together or not at
        // all.
        EXPECT_EQ(first->touchUpInsides, c.firstActions);
        EXPECT_EQ(second->primaryActions, c.secondActions);
    }
}

TEST_F(LargeContentViewerTests, TheViewerGoesWithTheViewItWasShownFor) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityLarge);
    auto button = addButton({20, 700, 100, 44}, "First");
    Testing::touchDown(*window, centre(button->frame()));
    wait(0.5);
    ASSERT_TRUE(viewer());

    // A reload replaces the button under the finger.
    button->removeFromSuperview();
    // The removal gave up the view tree's reference, and this gives up the test's own, so the
    // viewer has to cope with the button going away during the press.
    button.reset();
    EXPECT_FALSE(viewer());
    // The finger is still down when the button goes, so the lift arrives with no item left to act
    // on and must not bring the viewer back.
    Testing::touchUp(*window, {70, 722});
    EXPECT_FALSE(viewer());
}

TEST_F(LargeContentViewerTests, AtAStandardSizeNothingShowsAndTheButtonKeepsItsTouch) {
    // The largest size below the accessibility ones, which tests the limit from its lower side.
    Testing::ScopedTextSize textSize(UIContentSizeCategory::extraExtraExtraLarge);
    auto button = addButton({20, 700, 100, 44}, "First");

    Testing::touchDown(*window, centre(button->frame()));
    // Far longer than the delay that brings up the viewer in the other tests, so its absence is
    // not a matter of timing.
    wait(2);
    EXPECT_FALSE(viewer());
    EXPECT_TRUE(button->isHighlighted()) << "still the button's touch";
    Testing::touchUp(*window, centre(button->frame()));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->primaryActions, 1);

    // A second tap shows that the long hold left the button working: both counters go from 1 to 2.
    Testing::tap(*window, centre(button->frame()));
    EXPECT_EQ(button->primaryActions, 2);
    EXPECT_EQ(button->touchUpInsides, 2);
}

TEST_F(LargeContentViewerTests, AtAnAccessibilitySizeATapIsStillATap) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    auto button = addButton({20, 700, 100, 44}, "First");

    Testing::touchDown(*window, centre(button->frame()));
    EXPECT_TRUE(button->isHighlighted());
    // Shorter than the 0.4 seconds at which the viewer is known not to show yet, so the button
    // still has the touch when the finger lifts.
    wait(0.2);
    Testing::touchUp(*window, centre(button->frame()));
    // Passes the moment when the viewer would have come up, so a delay that outlived the lift
    // would be noticed.
    wait(1);
    EXPECT_FALSE(viewer());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->primaryActions, 1);
    EXPECT_EQ(button->touchUpInsides, 1);
}

TEST_F(LargeContentViewerTests, AViewThatDoesNotShowLargeContentShowsNothing) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraLarge);
    // The false turns off only the offer of large content. The button still has a title, an image
    // and the interaction.
    auto quiet = addButton({20, 700, 100, 44}, "Quiet", false);
    auto other = addButton({140, 700, 100, 44}, "Other");

    Testing::touchDown(*window, centre(quiet->frame()));
    wait(1);
    EXPECT_FALSE(viewer());
    EXPECT_TRUE(quiet->isHighlighted());
    Testing::touchUp(*window, centre(quiet->frame()));
    EXPECT_EQ(quiet->primaryActions, 1) << "an ordinary press";

    // Nor does the finger bring it up when it arrives there from an item that shows.
    Testing::touchDown(*window, centre(other->frame()));
    wait(1);
    ASSERT_TRUE(viewer());
    Testing::touchMove(*window, centre(quiet->frame()));
    // A view that offers nothing is treated like empty space, so the last item shown stays up.
    EXPECT_EQ(viewer()->title, "Other");
    Testing::touchUp(*window, centre(quiet->frame()));
    EXPECT_FALSE(viewer());
    // Still 1 from the ordinary press above: this lift ran neither the button under the finger nor
    // the one where the press began.
    EXPECT_EQ(quiet->primaryActions, 1);
    EXPECT_EQ(other->primaryActions, 0);
}

TEST_F(LargeContentViewerTests, BarButtonsShowTheirItemAndTheLiftRunsTheItemsAction) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraLarge);
    auto bar = UIKit::make<UIKit::UINavigationBar>(CGRect{0, 20, 390, 44});
    content->addSubview(bar);
    auto navigationItem = std::make_shared<UIKit::UINavigationItem>("Recipes");
    bar->pushItem(navigationItem, false);
    struct Receiver {
        std::vector<std::string> log;
        // The title is optional, so an item without one would log an empty string.
        void tapped(UIKit::UIBarButtonItem& item) { log.push_back(item.title().value_or("")); }
    };
    auto receiver = std::make_shared<Receiver>();
    auto edit = std::make_shared<UIKit::UIBarButtonItem>("Edit", UIKit::UIBarButtonItem::Style::plain);
    auto share = std::make_shared<UIKit::UIBarButtonItem>("Share", UIKit::UIBarButtonItem::Style::plain);
    // The action is a member function, and it receives the item, so the log tells which of the two
    // items was tapped.
    edit->setTarget(receiver, UIKit::Selector("tapped:"), &Receiver::tapped);
    share->setTarget(receiver, UIKit::Selector("tapped:"), &Receiver::tapped);
    navigationItem->setLeftBarButtonItem(edit);
    navigationItem->setRightBarButtonItem(share);
    // Laid out before the slots are read, so the touches below can aim at where the item views
    // really are.
    bar->layoutIfNeeded();
    std::shared_ptr<UIView> editView;
    std::shared_ptr<UIView> shareView;
    // The slots pair each item with the view that stands for it, which is how the test finds what
    // to press.
    for (const auto& slot : bar->contentSlots()) {
        if (slot.item == edit) editView = slot.view;
        if (slot.item == share) shareView = slot.view;
    }
    // Ends the test here if either view was not found, because both pointers are dereferenced
    // below.
    ASSERT_TRUE(editView && shareView);

    Testing::touchDown(*window, Testing::centerInWindow(*editView));
    wait(0.5);
    ASSERT_TRUE(viewer());
    EXPECT_EQ(viewer()->title, "Edit");
    Testing::touchMove(*window, Testing::centerInWindow(*shareView));
    ASSERT_TRUE(viewer());
    EXPECT_EQ(viewer()->title, "Share");
    Testing::touchUp(*window, Testing::centerInWindow(*shareView));
    EXPECT_FALSE(viewer());
    // One entry in all: the item where the press began does not run, and the lift does not run the
    // other twice.
    EXPECT_EQ(receiver->log, std::vector<std::string>{"Share"});
}

TEST_F(LargeContentViewerTests, TabsShowTheirItemAndTheLiftSelectsIt) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraLarge);
    auto tabBar = UIKit::make<UIKit::UITabBar>(CGRect{0, 795, 390, 49});
    content->addSubview(tabBar);
    std::vector<std::shared_ptr<UIKit::UITabBarItem>> items;
    for (const char* title : {"Home", "Search", "Saved"}) {
        items.push_back(std::make_shared<UIKit::UITabBarItem>(title, solidImage(25, 25, blue)));
    }
    tabBar->setItems(items);
    // The first tab is selected so that ending on the third is a change only the lift can explain.
    tabBar->setSelectedItem(items[0]);
    tabBar->layoutIfNeeded();
    // The views are used by the same index as the items: views[1] stands for "Search" and views[2]
    // for "Saved".
    const auto views = tabBar->itemViews();

    Testing::touchDown(*window, Testing::centerInWindow(*views[1]));
    wait(0.5);
    ASSERT_TRUE(viewer());
    EXPECT_EQ(viewer()->title, "Search");
    // The viewer takes the image from the tab's item, just as it takes the title.
    EXPECT_EQ(viewer()->image, items[1]->image());
    Testing::touchMove(*window, Testing::centerInWindow(*views[2]));
    EXPECT_EQ(viewer()->title, "Saved");
    Testing::touchUp(*window, Testing::centerInWindow(*views[2]));
    EXPECT_FALSE(viewer());
    // Passing over a tab is not enough to choose it; the lift on "Saved" decides, although the
    // press began on "Search".
    EXPECT_EQ(tabBar->selectedItem(), items[2]);
}

TEST_F(LargeContentViewerTests, InAnAppsTabsAndStacksTheFingerGoesFromATabToABarButtonAndTheLiftTapsWhereItIs) {
    Testing::ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraExtraLarge);
    struct Receiver {
        std::vector<std::string> log;
        void tapped(UIKit::UIBarButtonItem& item) { log.push_back(item.title().value_or("")); }
    };
    auto receiver = std::make_shared<Receiver>();
    std::vector<std::shared_ptr<UIKit::UIViewController>> screens;
    std::vector<std::shared_ptr<UIKit::UIViewController>> stacks;
    for (const char* name : {"Recipes", "Saved"}) {
        auto screen = UIKit::make<UIKit::UIViewController>();
        // The suffix keeps a screen's title apart from its tab's, so finding "Saved list" means
        // the screen itself is showing.
        screen->setTitle(std::string(name) + " list");
        auto stack = UIKit::make<UIKit::UINavigationController>(screen);
        stack->setTabBarItem(std::make_shared<UIKit::UITabBarItem>(name, solidImage(25, 25, blue)));
        screens.push_back(screen);
        stacks.push_back(stack);
    }
    auto edit = std::make_shared<UIKit::UIBarButtonItem>("Edit", UIKit::UIBarButtonItem::Style::plain);
    edit->setTarget(receiver, UIKit::Selector("tapped:"), &Receiver::tapped);
    // Only the first screen has the bar button, so it can be reached while the "Recipes" tab is
    // selected.
    screens[0]->navigationItem()->setRightBarButtonItem(edit);
    auto tabs = UIKit::make<UIKit::UITabBarController>();
    tabs->setViewControllers(stacks);
    // The tabs get a window of their own, and the touches below go to that one and not to the
    // fixture's.
    const auto app = Testing::showInWindow(tabs, {390, 844});

    // Where a person sees the tab and the bar button before pressing.
    const CGRect savedTab = Testing::findVisibleText(*app, "Saved").value().frame;
    // Both frames are read before the press, because the viewer later shows the same words in the
    // middle of the screen.
    const CGRect editButton = Testing::findVisibleText(*app, "Edit").value().frame;
    // In the middle of the screen, over everything: the title under the image, if any.
    const auto shownLarge = [&app](const std::string& title) {
        // Text that is not found gives false before its frame is read. The limits are 1 across but
        // 100 down, since an image above the title pushes it below the middle. Around (195, 422)
        // that accepts a midpoint between 322 and 522, which leaves out a title in a bar at the
        // top or bottom.
        const auto front = Testing::findVisibleText(*app, title);
        return front && std::abs(front->frame.midX() - app->bounds().midX()) < 1 &&
               std::abs(front->frame.midY() - app->bounds().midY()) < 100;
    };

    Testing::touchDown(*app, centre(savedTab));
    wait(0.5);
    EXPECT_TRUE(shownLarge("Saved")) << "the tab's title, large, in the middle of the screen";
    // Compares with the height measured in the tab bar, so the title has to be enlarged and not
    // merely moved.
    EXPECT_GT(Testing::findVisibleText(*app, "Saved")->frame.height(), savedTab.height());

    Testing::touchMove(*app, centre(editButton));
    EXPECT_TRUE(shownLarge("Edit"));
    EXPECT_FALSE(shownLarge("Saved"));
    Testing::touchUp(*app, centre(editButton));
    // The word is still in the navigation bar, but there it fails the test for the middle of the
    // screen.
    EXPECT_FALSE(shownLarge("Edit"));
    EXPECT_EQ(receiver->log, std::vector<std::string>{"Edit"});
    EXPECT_TRUE(Testing::findVisibleText(*app, "Recipes list")) << "the lift on the bar button left the tab alone";

    Testing::touchDown(*app, centre(savedTab));
    wait(0.5);
    EXPECT_TRUE(shownLarge("Saved"));
    Testing::touchUp(*app, centre(savedTab));
    // Moves no time forward and only drains the main queue, so work the lift left there is done
    // before the screen is read.
    wait(0);
    EXPECT_FALSE(shownLarge("Saved"));
    EXPECT_TRUE(Testing::findVisibleText(*app, "Saved list")) << "the lift on the tab selected it";
    EXPECT_FALSE(Testing::findVisibleText(*app, "Recipes list"));
    // The log has not grown since the first lift, so selecting the tab did not run the bar button
    // again.
    EXPECT_EQ(receiver->log, std::vector<std::string>{"Edit"});
}

} // namespace
} // namespace UIKitTests
