/*
 * Checks the app's alerts from their making to the tap that closes them, and the search for the
 * topmost presented screen. The first tests look only at what the factories build: style, texts,
 * buttons and anchor. The fixture then presents alerts on a screen in a window, where a manual
 * clock drives the transitions, so a test has to settle after each animated step before it looks
 * at the result. The last test puts the alerts over tabs and navigation stacks and taps at
 * positions in the window, so layout and touch handling take part as well.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIAlertController+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+Alerts.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+TopPresented.hpp"

#include "Platform/Base/Error.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/AlertTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Errors/TitledLocalizedError.hpp"
#include "TesselResources/Main/R.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace localizable = TesselResources::R::string::localizable;
using Style = UIKit::UIAlertController::Style;
using ActionStyle = UIKit::UIAlertAction::Style;
using Actions = std::vector<std::shared_ptr<UIKit::UIAlertAction>>;
using Buttons = std::vector<std::pair<std::string, ActionStyle>>;

// Has a description but no title, so its alert must fall back to the default title.
class DescribedError final : public Base::ErrorBase<DescribedError>, public Foundation::LocalizedError {
public:
    std::optional<std::string> errorDescription() const override { return "The oven is cold."; }
};

// Has no texts at all, so its alert keeps the default title and shows no message.
class SilentError final : public Base::ErrorBase<SilentError>, public Foundation::LocalizedError {};

// Brings its own title, which has to win over the default one.
class TitledError final : public Base::ErrorBase<TitledError>, public TesselAppBase::TitledLocalizedError {
public:
    std::optional<std::string> errorDescription() const override { return "Try a smaller pan."; }
    std::string errorTitle() const override { return "Too much batter"; }
};

Buttons buttonsOf(const UIKit::UIAlertController& alert) {
    Buttons buttons;
    for (const auto& action : alert.actions()) buttons.emplace_back(action->title().value_or("<none>"), action->style());
    return buttons;
}

// Builds new actions on each call, so that no two alerts share an action object.
Actions twoActions() {
    return {UIKit::UIAlertAction::make("Share", ActionStyle::default_),
            UIKit::UIAlertAction::make("Delete", ActionStyle::destructive)};
}

struct CatalogueCase {
    const char* name;
    // Deferred, so that the alert is built inside the loop, where a failure is reported with the
    // name of its case.
    std::function<std::shared_ptr<UIKit::UIAlertController>()> make;
    Style style;
    std::optional<std::string> title;
    std::optional<std::string> message;
    Buttons buttons;
};

TEST(AlertFactories, BuildTheCatalogueWithTextsFromTheStringCatalogue) {
    namespace Alert = TesselAppBase::UIAlertController;
    const std::string cancel = localizable::commonCancel();
    const std::string confirm = localizable::commonAlertConfirm();
    const std::string retry = localizable::commonRetry();
    const std::string errorTitle = localizable::commonAlertErrorTitle();
    // If these texts were empty or equal, the button lists below could not show which button
    // stands where.
    ASSERT_FALSE(cancel.empty());
    ASSERT_NE(cancel, confirm);
    ASSERT_NE(cancel, retry);

    // The rows fix the order of the buttons: a requested Cancel comes after the given actions, and
    // Retry comes before Cancel. The single confirm button has the cancel style, although its text
    // is another one. A missing title or message stays missing and does not become an empty
    // string.
    const std::vector<CatalogueCase> cases{
        {"alert, nothing", [] { return Alert::alert("T", "M", {}); }, Style::alert, "T", "M", {}},
        {"alert, cancel only", [] { return Alert::alert(std::nullopt, std::nullopt, {}, true); }, Style::alert,
         std::nullopt, std::nullopt, {{cancel, ActionStyle::cancel}}},
        {"alert, actions then cancel", [] { return Alert::alert("T", std::nullopt, twoActions(), true); }, Style::alert,
         "T", std::nullopt,
         {{"Share", ActionStyle::default_}, {"Delete", ActionStyle::destructive}, {cancel, ActionStyle::cancel}}},
        {"action sheet", [] { return Alert::actionSheet(std::nullopt, "M", twoActions(), true, std::nullopt, nullptr); },
         Style::actionSheet, std::nullopt, "M",
         {{"Share", ActionStyle::default_}, {"Delete", ActionStyle::destructive}, {cancel, ActionStyle::cancel}}},
        {"action sheet, no cancel", [] { return Alert::actionSheet("T", "M", twoActions(), false, std::nullopt, nullptr); },
         Style::actionSheet, "T", "M", {{"Share", ActionStyle::default_}, {"Delete", ActionStyle::destructive}}},
        {"dismissable", [] { return Alert::dismissableAlert("T", "M"); }, Style::alert, "T", "M",
         {{confirm, ActionStyle::cancel}}},
        {"error", [] { return Alert::error(DescribedError()); }, Style::alert, errorTitle, "The oven is cold.",
         {{confirm, ActionStyle::cancel}}},
        {"titled error", [] { return Alert::error(TitledError()); }, Style::alert, "Too much batter",
         "Try a smaller pan.", {{confirm, ActionStyle::cancel}}},
        {"silent error", [] { return Alert::error(SilentError()); }, Style::alert, errorTitle, std::nullopt,
         {{confirm, ActionStyle::cancel}}},
        {"retriable", [] { return Alert::retriableError(TitledError(), [] {}); }, Style::alert, "Too much batter",
         "Try a smaller pan.", {{retry, ActionStyle::default_}, {cancel, ActionStyle::cancel}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alert = c.make();
        // Ends the test on null, since the lines below go through the pointer.
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->preferredStyle(), c.style);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(buttonsOf(*alert), c.buttons);
        EXPECT_EQ(alert->presentedViewController(), nullptr);
    }
}

TEST(AlertFactories, AnchorAnActionSheetOnlyWhenRectangleAndViewAreBothGiven) {
    namespace Alert = TesselAppBase::UIAlertController;
    const auto view = UIKit::make<UIKit::UIView>(CoreGraphics::CGRect{{0, 0}, {100, 50}});
    // A non-zero origin and size, so that it cannot be confused with the default rectangle
    // expected further down.
    const CoreGraphics::CGRect rect{{10, 20}, {30, 40}};

    const auto anchored = Alert::actionSheet("T", std::nullopt, {}, false, rect, view);
    // The popover object exists for an action sheet in any case; what differs below is whether it
    // is anchored.
    ASSERT_NE(anchored->popoverPresentationController(), nullptr);
    EXPECT_EQ(anchored->popoverPresentationController()->sourceView(), view);
    EXPECT_EQ(anchored->popoverPresentationController()->sourceRect(), rect);

    // Either half alone is ignored: a rectangle without a view sets no rectangle, and a view
    // without a rectangle sets no view.
    for (const auto& half : {Alert::actionSheet("T", std::nullopt, {}, false, rect, nullptr),
                             Alert::actionSheet("T", std::nullopt, {}, false, std::nullopt, view)}) {
        ASSERT_NE(half->popoverPresentationController(), nullptr);
        EXPECT_EQ(half->popoverPresentationController()->sourceView(), nullptr);
        EXPECT_EQ(half->popoverPresentationController()->sourceRect(), CoreGraphics::CGRect{});
    }

    // An alert has no popover to anchor: the anchor is dropped, the alert still built.
    const auto alert = TesselAppBase::makeUIAlertController(Style::alert, "T", std::nullopt, twoActions(), false, rect,
                                                            view);
    EXPECT_EQ(alert->popoverPresentationController(), nullptr);
    // Just the two given actions, because the Cancel flag is false.
    EXPECT_EQ(alert->actions().size(), 2u);
}

// A screen in a window that presents alerts, and a hand that taps their buttons.
class AlertPresentationTest : public ::testing::Test {
protected:
    // The window is kept in a field so that it stays alive for the whole test, and the screen with
    // it can present.
    void SetUp() override { window = UIKit::Testing::showInWindow(screen); }

    // Gives null both when nothing is presented and when the presented controller is not an alert.
    std::shared_ptr<UIKit::UIAlertController> presentedAlert() {
        return std::dynamic_pointer_cast<UIKit::UIAlertController>(screen->presentedViewController());
    }

    // Moves the clock by the length of one transition and then runs what waits on the main queue.
    // The order matters: work queued by the advance would otherwise be left over. One call
    // finishes one transition, so presenting and dismissing need a call each.
    void settle() {
        clock.advance(UIKit::UIViewController::presentationTransitionDuration);
        Dispatch::MainQueue::drain();
    }

    // Shows the alert, taps the button and lets the dismissal end.
    void tap(const std::shared_ptr<UIKit::UIAlertController>& alert, const std::string& button) {
        // The alert has to be fully shown before the tap, hence the settle between the two.
        screen->present(alert, true);
        settle();
        // A failed assertion leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(UIKit::Testing::tapAlertAction(*alert, button));
        settle();
        // Also the condition for the next call, which presents on the same screen again.
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }

    // Declared first, so that it is made before the screen and the window and destroyed after
    // them.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIViewController> screen = UIKit::make<UIKit::UIViewController>();
    std::shared_ptr<UIKit::UIWindow> window;
};

TEST_F(AlertPresentationTest, EachButtonRunsItsOwnHandlerOnceAndMissingHandlersOnlyDismiss) {
    namespace Alert = TesselAppBase::UIAlertController;
    // Plain counters, so that a handler that runs twice is noticed as well as one that does not
    // run.
    int confirmed = 0, retried = 0, cancelled = 0;

    tap(Alert::dismissableAlert("T", "M", [&] { ++confirmed; }), localizable::commonAlertConfirm());
    tap(Alert::error(DescribedError(), [&] { ++confirmed; }), localizable::commonAlertConfirm());
    tap(Alert::dismissableAlert("T", "M"), localizable::commonAlertConfirm());
    tap(Alert::error(SilentError()), localizable::commonAlertConfirm());
    // Four alerts were confirmed but only two had a handler; the other two just closed.
    EXPECT_EQ(confirmed, 2);

    // Three retriable alerts follow: Retry once, Cancel with a handler, Cancel without one. Each
    // counter must end at one, so neither button may run the handler of the other.
    tap(Alert::retriableError(DescribedError(), [&] { ++retried; }, [&] { ++cancelled; }), localizable::commonRetry());
    tap(Alert::retriableError(DescribedError(), [&] { ++retried; }, [&] { ++cancelled; }), localizable::commonCancel());
    tap(Alert::retriableError(DescribedError(), [&] { ++retried; }), localizable::commonCancel());
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(cancelled, 1);

    // The default Cancel of alert() and actionSheet() has no handler; the given actions keep theirs.
    int shared = 0;
    tap(Alert::alert("T", "M", {UIKit::UIAlertAction::make("Share", ActionStyle::default_,
                                                           [&](UIKit::UIAlertAction&) { ++shared; })},
                     true),
        localizable::commonCancel());
    // A tap on Cancel must not set off the action that stands beside it.
    EXPECT_EQ(shared, 0);
}

TEST_F(AlertPresentationTest, ShortcutsPresentTheMatchingAlertAnimatedFromTheScreen) {
    const auto view = UIKit::make<UIKit::UIView>(CoreGraphics::CGRect{{0, 0}, {100, 50}});
    const CoreGraphics::CGRect rect{{1, 2}, {3, 4}};
    int confirmed = 0;
    struct ShortcutCase {
        const char* name;
        // Deferred like the factories above, because each alert has to be presented only after the
        // one before it has closed.
        std::function<void()> present;
        Style style;
        std::optional<std::string> title;
        std::optional<std::string> message;
        Buttons buttons;
    };
    // The alert row passes true for Cancel and gets the button; the action sheet row leaves the
    // argument out and gets only its own two actions.
    const std::vector<ShortcutCase> cases{
        {"error", [&] { TesselAppBase::present(*screen, TitledError(), [&] { ++confirmed; }); }, Style::alert,
         "Too much batter", "Try a smaller pan.", {{localizable::commonAlertConfirm(), ActionStyle::cancel}}},
        {"dismiss alert", [&] { TesselAppBase::presentDismissAlert(*screen, "T", std::nullopt, [&] { ++confirmed; }); },
         Style::alert, "T", std::nullopt, {{localizable::commonAlertConfirm(), ActionStyle::cancel}}},
        {"alert", [&] { TesselAppBase::presentAlert(*screen, "T", "M", twoActions(), true); }, Style::alert, "T", "M",
         {{"Share", ActionStyle::default_},
          {"Delete", ActionStyle::destructive},
          {localizable::commonCancel(), ActionStyle::cancel}}},
        {"action sheet", [&] { TesselAppBase::presentActionSheet(*screen, rect, view, std::nullopt, "M", twoActions()); },
         Style::actionSheet, std::nullopt, "M", {{"Share", ActionStyle::default_}, {"Delete", ActionStyle::destructive}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.present();
        // Read back from the screen, since the shortcuts are called here for their effect on it
        // and the alert is not handed over directly.
        const auto alert = presentedAlert();
        ASSERT_NE(alert, nullptr);
        // Has to be read before settle, because the flag holds only while the transition runs.
        EXPECT_TRUE(alert->isBeingPresented());  // animated
        EXPECT_EQ(alert->preferredStyle(), c.style);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(buttonsOf(*alert), c.buttons);
        // Only the sheet has a popover; for an alert the pointer would be null.
        if (c.style == Style::actionSheet) {
            EXPECT_EQ(alert->popoverPresentationController()->sourceView(), view);
            EXPECT_EQ(alert->popoverPresentationController()->sourceRect(), rect);
        }
        settle();
        // Closes the alert through its last button: Confirm in the first two rows, Cancel in the
        // third and Delete in the fourth.
        ASSERT_TRUE(UIKit::Testing::tapAlertAction(*alert, alert->actions().back()->title().value()));
        settle();
        // An alert left open would be taken for that of the next row, so the test stops here
        // instead.
        ASSERT_EQ(screen->presentedViewController(), nullptr);
    }
    // Only the first two rows carry a handler, and each ran once.
    EXPECT_EQ(confirmed, 2);
}

TEST_F(AlertPresentationTest, TopPresentedFollowsTheChainAndSkipsAScreenBeingDismissed) {
    // A screen that presents nothing is its own topmost screen.
    EXPECT_EQ(TesselAppBase::topPresentedViewController(screen), screen);
    // This form takes a null start and returns null.
    EXPECT_EQ(TesselAppBase::findTopPresentedViewController(nullptr), nullptr);

    auto second = UIKit::make<UIKit::UIViewController>();
    auto third = UIKit::make<UIKit::UIViewController>();
    // Presented without animation, so draining the queue is enough and the clock does not have to
    // move.
    screen->present(second, false);
    Dispatch::MainQueue::drain();
    second->present(third, false);
    Dispatch::MainQueue::drain();
    // Confirms the chain screen, second, third before the search is tried on it.
    ASSERT_EQ(second->presentedViewController(), third);

    // The search may start anywhere in the chain and ends at the same screen, even when it starts
    // at the end itself.
    EXPECT_EQ(TesselAppBase::topPresentedViewController(screen), third);
    EXPECT_EQ(TesselAppBase::findTopPresentedViewController(second), third);
    EXPECT_EQ(TesselAppBase::topPresentedViewController(third), third);

    // Animated, so the screen stays in the chain until the clock moves on.
    third->dismiss(true);
    ASSERT_TRUE(third->isBeingDismissed());
    // The link is still there. So the result below comes from skipping a screen on its way out,
    // and not from a chain that is already shorter.
    ASSERT_EQ(second->presentedViewController(), third);
    EXPECT_EQ(TesselAppBase::topPresentedViewController(screen), second);
    EXPECT_EQ(TesselAppBase::topPresentedViewController(second), second);

    settle();
    // Same answer as during the dismissal, now because third has really left the chain.
    EXPECT_EQ(TesselAppBase::topPresentedViewController(screen), second);
    second->dismiss(false);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(TesselAppBase::topPresentedViewController(screen), screen);
}

// The app's alerts over its tabs and stacks, read and tapped as a person does: by the titles the
// buttons show, where they show them.
TEST(AlertsOnScreen, ThePersonTapsTheAppsAlertButtonsByTheTitlesTheyShow) {
    namespace Alert = TesselAppBase::UIAlertController;
    // Made before any controller, as in the fixture, and advanced by the local settle.
    Dispatch::Testing::ManualClock clock;
    const auto settle = [&clock] {
        clock.advance(UIKit::UIViewController::presentationTransitionDuration);
        Dispatch::MainQueue::drain();
    };
    const auto centre = [](const CoreGraphics::CGRect& frame) { return CoreGraphics::CGPoint{frame.midX(), frame.midY()}; };
    std::vector<std::shared_ptr<UIKit::UIViewController>> stacks;
    // Two tabs, so that a tap that falls through to the tab bar has another tab to select.
    for (const char* name : {"Recipes", "Saved"}) {
        auto stack = UIKit::make<UIKit::UINavigationController>(UIKit::make<UIKit::UIViewController>());
        stack->setTabBarItem(std::make_shared<UIKit::UITabBarItem>(name, nullptr));
        stacks.push_back(stack);
    }
    auto tabs = UIKit::make<UIKit::UITabBarController>();
    tabs->setViewControllers(stacks);
    const auto window = UIKit::Testing::showInWindow(tabs, {390, 844});
    // The root screen of the first tab. The alerts are presented from here, deep inside the tabs,
    // and not from the window's root controller.
    const auto screen = std::static_pointer_cast<UIKit::UINavigationController>(stacks[0])->topViewController();
    const std::string cancel = localizable::commonCancel();
    const std::string retry = localizable::commonRetry();

    // A failed load: Retry and Cancel side by side, Cancel on the left where a person expects it.
    int retried = 0, cancelled = 0;
    auto failed = Alert::retriableError(DescribedError(), [&] { ++retried; }, [&] { ++cancelled; });
    screen->present(failed, true);
    settle();
    // The order is that on screen: title, message, then the buttons from left to right. Cancel
    // comes first here although the factory adds it after Retry.
    EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*failed),
              (std::vector<std::string>{localizable::commonAlertErrorTitle(), "The oven is cold.", cancel, retry}));
    // Taps a point in the window instead of calling the action directly, so the button has to be
    // visible and reachable at its frame.
    UIKit::Testing::tap(*window, centre(UIKit::Testing::alertButtonFrame(*failed, retry).value()));
    settle();
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Looks for the text in the window too, since a button could remain drawn after the controller
    // has let go of the alert.
    EXPECT_FALSE(UIKit::Testing::findVisibleText(*window, retry)) << "the alert went";

    // An action sheet over the tab bar: its Cancel stands apart at the bottom, and a tap there is
    // the sheet's, not the tab's under it.
    std::vector<std::string> chosen;
    // The title is captured by value because the handler runs long after this call has returned.
    // The list is captured by reference and has to outlive the sheets.
    const auto chosenAs = [&chosen](const std::string& title) {
        return UIKit::UIAlertAction::make(title, ActionStyle::default_,
                                          [&chosen, title](UIKit::UIAlertAction&) { chosen.push_back(title); });
    };
    TesselAppBase::presentActionSheet(*screen, {{0, 0}, {10, 10}}, screen->view(), std::nullopt, "Share the recipe",
                                      {chosenAs("Message"), chosenAs("Mail")}, true);
    settle();
    const auto sheet = std::dynamic_pointer_cast<UIKit::UIAlertController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The sheet has no title, so its message comes first, followed by the actions in the given
    // order and Cancel at the end.
    EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*sheet),
              (std::vector<std::string>{"Share the recipe", "Message", "Mail", cancel}));
    const CoreGraphics::CGRect cancelFrame = UIKit::Testing::alertButtonFrame(*sheet, cancel).value();
    // Makes sure that the two really overlap; without that, the check of the selected tab further
    // down would prove nothing.
    EXPECT_GT(cancelFrame.maxY(), tabs->tabBar()->frame().minY()) << "the sheet's Cancel lies over the tab bar";
    UIKit::Testing::tap(*window, centre(cancelFrame));
    settle();
    // Cancel closes the sheet without running the handler of any other action.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Still the first tab, so the touch did not go on to the bar below.
    EXPECT_EQ(tabs->selectedIndex(), 0);

    // The first sheet is gone, so a second one with new actions is presented for the other way
    // out.
    TesselAppBase::presentActionSheet(*screen, {{0, 0}, {10, 10}}, screen->view(), std::nullopt, "Share the recipe",
                                      {chosenAs("Message"), chosenAs("Mail")}, true);
    settle();
    const auto again = std::dynamic_pointer_cast<UIKit::UIAlertController>(screen->presentedViewController());
    ASSERT_NE(again, nullptr);
    UIKit::Testing::tap(*window, centre(UIKit::Testing::alertButtonFrame(*again, "Mail").value()));
    settle();
    // One entry, and the right one: the handler of Mail ran once and that of Message not at all.
    EXPECT_EQ(chosen, std::vector<std::string>{"Mail"});
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

} // namespace
