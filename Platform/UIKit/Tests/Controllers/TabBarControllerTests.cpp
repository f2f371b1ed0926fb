/*
 * Checks UITabBarController: which child appears, what the delegate hears, what the bar shows, and
 * how the layout makes room for the bar. The tab bar controller, its children and the delegate
 * write into one shared log, so a single comparison fixes the order of events between them. The
 * fixture builds children A, B and C with a tab bar controller around them, and most checks follow
 * the pattern of showing it, acting, then comparing the log. Tests that compare the log straight
 * after `show` rely on that helper leaving it empty.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using ControllerTesting::RecordingController;
using CoreGraphics::CGRect;
using UIKit::UITabBarController;
using UIKit::UIViewController;
using Controllers = std::vector<std::shared_ptr<UIViewController>>;

// Writes its own appearance callbacks into the log, before the selected child hears them.
class RecordingTabBarController : public UITabBarController {
public:
    explicit RecordingTabBarController(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void viewWillAppear(bool animated) override {
        log_->push_back("tabs.willAppear");
        UITabBarController::viewWillAppear(animated);
    }
    void viewDidAppear(bool animated) override {
        log_->push_back("tabs.didAppear");
        UITabBarController::viewDidAppear(animated);
    }
    void viewWillDisappear(bool animated) override {
        log_->push_back("tabs.willDisappear");
        UITabBarController::viewWillDisappear(animated);
    }
    void viewDidDisappear(bool animated) override {
        log_->push_back("tabs.didDisappear");
        UITabBarController::viewDidDisappear(animated);
    }

private:
    // The same list the child controllers write to, which is what makes the order between
    // container and child visible.
    std::shared_ptr<Log> log_;
};

// Logs both delegate calls and turns down a selection by title. It answers from `refused` at the
// time of the call, so a test can change its mind between taps.
class DelegateLog : public UIKit::UITabBarControllerDelegate {
public:
    explicit DelegateLog(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    bool tabBarControllerShouldSelect(UITabBarController&, UIViewController& controller) override {
        log_->push_back("should " + controller.title().value_or(""));
        // While `refused` is unset, a controller with a title is accepted, because an empty
        // optional never equals one that holds a value. A controller without a title would compare
        // equal to it and be refused.
        return controller.title() != refused;
    }
    void tabBarControllerDidSelect(UITabBarController& tabs, UIViewController& controller) override {
        // The suffix records whether the selection had already changed when this call came, so the
        // log proves that "did" follows the switch and not just the tap.
        log_->push_back("did " + controller.title().value_or("") +
                        (tabs.selectedViewController().get() == &controller ? " (selected)" : ""));
    }
    std::optional<std::string> refused;

private:
    std::shared_ptr<Log> log_;
};

class TabBarControllerTests : public ControllerTest {
protected:
    TabBarControllerTests() {
        // The children come first because `makeTabs` reads them.
        freshChildren();
        tabs = makeTabs();
    }

    // New controllers have unloaded views, so a loop that calls this for each case sees the load
    // events again.
    void freshChildren() {
        children.clear();
        for (const char* name : {"A", "B", "C"}) {
            auto child = controller(name);
            // The name passed to `controller` marks the log entries, while the title is what the
            // bar labels and the delegate's log use.
            child->setTitle(name);
            children.push_back(child);
        }
    }
    std::shared_ptr<RecordingTabBarController> makeTabs() {
        auto made = UIKit::make<RecordingTabBarController>(log);
        made->setViewControllers({children.begin(), children.end()}, false);
        return made;
    }
    void tapTab(UIKit::UIWindow& window, size_t index) {
        // The tap is aimed at the centre of the item's view, which is only right once the bar has
        // been laid out.
        tabs->view()->layoutIfNeeded();
        UIKit::Testing::tap(window, UIKit::Testing::centerInWindow(*tabs->tabBar()->itemViews().at(index)));
    }
    // Reads the item views and not the controller, so it catches a bar that shows a different tab
    // from the one selected. The flags follow the order of the tabs.
    std::vector<bool> selectedFlags() const {
        std::vector<bool> flags;
        for (const auto& view : tabs->tabBar()->itemViews()) flags.push_back(view->isSelected());
        return flags;
    }

    std::vector<std::shared_ptr<RecordingController>> children;
    std::shared_ptr<RecordingTabBarController> tabs;
};

TEST_F(TabBarControllerTests, OnlyTheSelectedChildAppearsWithTheTabBarController) {
    EXPECT_EQ(tabs->viewControllers(), (Controllers{children.begin(), children.end()}));
    for (const auto& child : children) {
        EXPECT_EQ(child->parent(), tabs);
        EXPECT_EQ(child->tabBarController(), tabs);
    }
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // Clearing here means the "A.didLoad" below must come from showing the controller, not from
    // setting its children.
    log->clear();

    // Calls `showInWindow` directly, because the appearance events of the first showing are what
    // this test compares.
    auto window = UIKit::Testing::showInWindow(tabs);
    EXPECT_EQ(*log, (Log{"A.didLoad", "tabs.willAppear", "A.willAppear", "tabs.didAppear", "A.didAppear"}));
    // Only the selected view is in the container, above the bar, which stays in front.
    EXPECT_EQ(tabs->view()->subviews(), (std::vector<std::shared_ptr<UIKit::UIView>>{children[0]->view(), tabs->tabBar()}));
    EXPECT_FALSE(children[1]->isViewLoaded());

    log->clear();
    window->setRootViewController(nullptr);
    EXPECT_EQ(*log, (Log{"tabs.willDisappear", "A.willDisappear", "tabs.didDisappear", "A.didDisappear"}));
}

TEST_F(TabBarControllerTests, ASwitchGivesTheCallbacksInThePlatformsOrder) {
    enum class How { tap, index, controller };
    struct Case {
        const char* name;
        bool shown;
        How how;
        Log expected;
    };
    // The new view loads before anyone is told of the switch. Then both "will" calls come before
    // both "did" calls, with the outgoing child first in each pair.
    const Log switched{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"};
    // Off screen only the load is expected: nothing is visible, so no child appears or disappears.
    const Case cases[] = {
        {"a tap on screen", true, How::tap, switched},
        {"selectedIndex on screen", true, How::index, switched},
        {"selectedViewController on screen", true, How::controller, switched},
        {"selectedIndex off screen", false, How::index, {"B.didLoad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshChildren();
        tabs = makeTabs();
        // Loads A's view even in the case that is not shown, so `viewIfLoaded` on A further down
        // is not null.
        tabs->loadViewIfNeeded();
        std::shared_ptr<UIKit::UIWindow> window;
        if (c.shown) window = show(tabs);
        // Drops the entries from loading and showing, which differ between the cases.
        log->clear();

        switch (c.how) {
        // Needs a window, so a tap case must have `shown` set; otherwise this would dereference
        // null.
        case How::tap: tapTab(*window, 1); break;
        case How::index: tabs->setSelectedIndex(1); break;
        case How::controller: tabs->setSelectedViewController(children[1]); break;
        }
        EXPECT_EQ(*log, c.expected);
        EXPECT_EQ(tabs->selectedIndex(), 1);
        EXPECT_EQ(tabs->selectedViewController(), children[1]);
        EXPECT_EQ(children[0]->viewIfLoaded()->superview(), nullptr);
        EXPECT_EQ(children[1]->view()->superview(), tabs->view());
        // The last subview is the frontmost, so the incoming view must have been inserted below
        // the bar.
        EXPECT_EQ(tabs->view()->subviews().back(), tabs->tabBar());
        EXPECT_EQ(selectedFlags(), (std::vector<bool>{false, true, false}));

        if (!c.shown) {
            // Shown later: the new selection appears, the old one hears nothing.
            log->clear();
            window = show(tabs);
            EXPECT_EQ(children[1]->view()->window(), window);
        }
    }
}

TEST_F(TabBarControllerTests, TheDelegateIsAskedAndToldAboutTapsOnly) {
    auto delegate = std::make_shared<DelegateLog>(log);
    tabs->setDelegate(delegate);
    auto window = show(tabs);

    tapTab(*window, 1);
    // The question comes before B's view is even loaded, and the report comes after the last
    // appearance callback.
    EXPECT_EQ(*log, (Log{"should B", "B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear",
                         "did B (selected)"}));

    // Refused: the tab stays, and so does the bar's selection.
    log->clear();
    delegate->refused = "C";
    tapTab(*window, 2);
    // A refusal leaves C's view unloaded too, since no "C.didLoad" is logged.
    EXPECT_EQ(*log, (Log{"should C"}));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->tabBar()->selectedItem(), children[1]->tabBarItem());
    EXPECT_EQ(selectedFlags(), (std::vector<bool>{false, true, false}));

    // The selected tab again: asked and told, nothing switches.
    log->clear();
    tapTab(*window, 1);
    EXPECT_EQ(*log, (Log{"should B", "did B (selected)"}));

    // In code: neither asked nor told.
    log->clear();
    tabs->setSelectedIndex(0);
    EXPECT_EQ(*log, (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));

    // Held weakly.
    delegate.reset();
    EXPECT_EQ(tabs->delegate(), nullptr);
    log->clear();
    // With no delegate left to ask, a tap selects the tab without a question. The selection was at
    // 0, so reaching 1 shows that the tap worked.
    tapTab(*window, 1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(TabBarControllerTests, TheBarShowsTheChildrensItemsAndTheirChanges) {
    auto window = show(tabs);
    // These views are kept across the badge and title changes below, so the checks expect the
    // existing views to update in place.
    const auto views = tabs->tabBar()->itemViews();
    // An assertion and not an expectation, because the code after it indexes the views by
    // position.
    ASSERT_EQ(views.size(), 3u);
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(tabs->tabBar()->items()[i], children[i]->tabBarItem());
        EXPECT_EQ(views[i]->accessibilityLabel(), children[i]->title());
    }
    EXPECT_EQ(selectedFlags(), (std::vector<bool>{true, false, false}));

    children[2]->tabBarItem()->setBadgeValue("3");
    children[1]->setTitle("Saved");
    EXPECT_EQ(views[2]->accessibilityValue(), "3");
    EXPECT_EQ(views[1]->accessibilityLabel(), "Saved");
    children[2]->tabBarItem()->setBadgeValue(std::nullopt);
    EXPECT_EQ(views[2]->accessibilityValue(), std::nullopt);

    // A new item in place of the old one reaches the bar, and the selection stays.
    auto replacement = std::make_shared<UIKit::UITabBarItem>(std::string("Replaced"), nullptr);
    children[0]->setTabBarItem(replacement);
    EXPECT_EQ(tabs->tabBar()->items()[0], replacement);
    EXPECT_EQ(tabs->tabBar()->selectedItem(), replacement);
    // Asks for the views again, so the check does not depend on whether the old view is reused for
    // the new item.
    EXPECT_EQ(tabs->tabBar()->itemViews()[0]->accessibilityLabel(), "Replaced");
}

TEST_F(TabBarControllerTests, NewControllersKeepTheSelectionWhileItStays) {
    struct Case {
        const char* name;
        std::vector<size_t> before;  // indexes into the children; D is 3
        std::vector<size_t> after;
        // Both selections are indexes into `all`, not tab positions: in the second case 3 means D,
        // which sits at tab 0. SIZE_MAX stands for no selection.
        size_t selectedBefore;
        size_t selectedAfter;
        Log expected;
    };
    // In the second case the tabs A, B, C with B selected become D, C. B is gone, so the first of
    // the new list, D, is loaded and replaces it in the usual switch order. In the last case A
    // leaves and nothing follows it, so only its two disappearance calls are logged.
    const Case cases[] = {
        {"selected stays, moved", {0, 1, 2}, {2, 1}, 1, 1, {}},
        {"selected leaves: the first", {0, 1, 2}, {3, 2}, 1, 3,
         {"D.didLoad", "B.willDisappear", "D.willAppear", "B.didDisappear", "D.didAppear"}},
        {"none left", {0, 1}, {}, 0, SIZE_MAX, {"A.willDisappear", "A.didDisappear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controllers all{controller("A"), controller("B"), controller("C"), controller("D")};
        const auto pick = [&](const std::vector<size_t>& indexes) {
            Controllers picked;
            for (size_t i : indexes) picked.push_back(all[i]);
            return picked;
        };
        tabs = UIKit::make<RecordingTabBarController>(log);
        tabs->setViewControllers(pick(c.before));
        // Selecting before the window exists keeps this switch free of appearance calls, and the
        // view of an unselected tab stays unloaded.
        tabs->setSelectedViewController(all[c.selectedBefore]);
        auto window = show(tabs);

        tabs->setViewControllers(pick(c.after), true);
        EXPECT_EQ(*log, c.expected);
        if (c.selectedAfter == SIZE_MAX) {
            EXPECT_EQ(tabs->selectedViewController(), nullptr);
            EXPECT_EQ(tabs->selectedIndex(), UITabBarController::notFound);
        } else {
            EXPECT_EQ(tabs->selectedViewController(), all[c.selectedAfter]);
            EXPECT_EQ(all[c.selectedAfter]->view()->superview(), tabs->view());
        }
        EXPECT_EQ(tabs->viewControllers(), pick(c.after));
        for (size_t i = 0; i < all.size(); ++i) {
            // Checks both directions: each listed controller has the tab bar controller as its
            // parent, and one that was dropped, or never listed, does not.
            const bool isTab = std::find(c.after.begin(), c.after.end(), i) != c.after.end();
            EXPECT_EQ(all[i]->parent() == tabs, isTab) << i;
        }
        EXPECT_EQ(tabs->tabBar()->items().size(), c.after.size());
        log->clear();
    }
}

TEST_F(TabBarControllerTests, BadInputIsRefusedAndLogged) {
    Foundation::Testing::RecordingLogSink logSink;
    const Controllers before = tabs->viewControllers();
    auto stranger = controller("stranger");
    // Moves off the default of 0, so a refused call that reset the selection would be noticed at
    // the end.
    tabs->setSelectedIndex(1);

    // Three lists are refused as a whole: one with a null entry, one with the same controller
    // twice, and one holding the tab bar controller itself. Valid entries beside the bad one are
    // not adopted, which is why `stranger` must end without a parent.
    tabs->setViewControllers({children[0], nullptr});
    tabs->setViewControllers({children[0], stranger, children[0]});
    tabs->setViewControllers({stranger, tabs});
    // With three tabs the valid indexes are 0 to 2, so -1 and 3 are the nearest values outside on
    // either side.
    tabs->setSelectedIndex(-1);
    tabs->setSelectedIndex(3);
    tabs->setSelectedViewController(stranger);
    tabs->setSelectedViewController(nullptr);

    // One record for each of the seven calls above, so a call that is refused silently or logged
    // twice fails here.
    EXPECT_EQ(logSink.records("UIKit", "TabBarController").size(), 7u);
    EXPECT_EQ(tabs->viewControllers(), before);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_EQ(tabs->tabBar()->items().size(), 3u);
}

TEST_F(TabBarControllerTests, TheBarSitsAtTheBottomAboveTheSafeAreaAndTheContentAboveIt) {
    auto window = show(tabs, {320, 600});
    window->setEnvironmentSafeAreaInsets({44, 0, 34, 0});
    window->layoutIfNeeded();
    // The bar grows by the bottom inset, so its background reaches the window's edge while its
    // items can stay above the inset. The content gets the remaining height and starts at 0,
    // because the top inset of 44 does not move it.
    const double barHeight = UIKit::UITabBar::barHeight + 34;
    EXPECT_EQ(tabs->tabBar()->frame(), (CGRect{0, 600 - barHeight, 320, barHeight}));
    EXPECT_EQ(children[0]->view()->frame(), (CGRect{0, 0, 320, 600 - barHeight}));
    EXPECT_FALSE(tabs->isTabBarHidden());

    tabs->setSelectedIndex(2);
    // C is laid out here for the first time, and its frame must be right without the test asking
    // for a layout pass.
    EXPECT_EQ(children[2]->view()->frame(), (CGRect{0, 0, 320, 600 - barHeight}));
}

TEST_F(TabBarControllerTests, APushedScreenThatHidesTheBottomBarHidesIt) {
    auto root = controller("root");
    auto navigation = UIKit::make<UIKit::UINavigationController>(root);
    // A was selected and is not in the new list, so the selection falls to the first entry, the
    // navigation controller.
    tabs->setViewControllers({navigation, children[1]});
    auto window = show(tabs, {320, 600});
    // `root` is a child of the navigation controller, so the lookup has to climb more than one
    // parent.
    EXPECT_EQ(root->tabBarController(), tabs);
    EXPECT_FALSE(tabs->isTabBarHidden());

    auto detail = controller("detail");
    // Set before the push, since the push is when the flag takes effect.
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, false);
    window->layoutIfNeeded();
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    EXPECT_EQ(navigation->view()->frame(), (CGRect{0, 0, 320, 600})) << "down to the bottom";

    // Another tab shows the bar; back to the stack hides it again.
    tabs->setSelectedIndex(1);
    EXPECT_FALSE(tabs->isTabBarHidden());
    // This window has no bottom inset, so the bar takes `barHeight` alone. The frame is checked
    // straight after the selection, without a layout call.
    EXPECT_EQ(children[1]->view()->frame(), (CGRect{0, 0, 320, 600 - UIKit::UITabBar::barHeight}));
    tabs->setSelectedIndex(0);
    // The pushed screen is still on top of the stack, so selecting its tab is enough to hide the
    // bar again.
    EXPECT_TRUE(tabs->isTabBarHidden());

    navigation->popViewController(false);
    window->layoutIfNeeded();
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_EQ(navigation->view()->frame(), (CGRect{0, 0, 320, 600 - UIKit::UITabBar::barHeight}));
}

} // namespace
