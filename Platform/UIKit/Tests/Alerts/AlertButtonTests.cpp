/*
 * Taps alert buttons through the window and checks which handler runs, when it runs and where the
 * buttons stand. Handlers made by the fixture write to a shared log, adding whether the host still
 * presents something, so one string tells both the action and its timing. A test presents an
 * alert, lets the transition pass, looks a button's frame up by title and taps its centre. The log
 * is compared as a whole, so a second run or a wrong handler shows up as an extra or different
 * entry.
 */
#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Testing/AlertTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using Style = UIKit::UIAlertAction::Style;
using UIKit::UIAlertAction;
using UIKit::UIAlertController;
using AlertStyle = UIKit::UIAlertControllerStyle;

// Button frames are used in window coordinates here, so the centre can go straight to a tap on the
// window.
CGPoint centre(const CGRect& frame) { return {frame.midX(), frame.midY()}; }

class AlertButtonTests : public ControllerTest {
protected:
    // The handler asks the host at the moment it runs, not when the action is made, so "after
    // dismissal" means the host had already let go of the alert. It captures the fixture by
    // pointer and must not run once the test is over.
    std::shared_ptr<UIAlertAction> action(const std::string& title, Style style) {
        return UIAlertAction::make(title, style, [this, title](UIAlertAction&) {
            log->push_back("handler " + title + (host->presentedViewController() ? " while presented" : " after dismissal"));
        });
    }

    // Leaves the alert fully shown: the whole transition passes first, since an alert that is
    // still arriving does not take taps. The host must not be presenting anything when this is
    // called.
    std::shared_ptr<UIAlertController> presentAlert(AlertStyle style,
                                                    const std::vector<std::pair<std::string, Style>>& actions) {
        auto alert = UIKit::make<UIAlertController>("Delete?", "It cannot be undone", style);
        for (const auto& [title, actionStyle] : actions) alert->addAction(action(title, actionStyle));
        host->present(alert, true);
        pass(UIKit::UIViewController::presentationTransitionDuration);
        // Drops whatever was logged on the way in, so a test can compare the whole log with its
        // handler's line.
        log->clear();
        return alert;
    }

    // Must stay above the window: members are initialised in the order they are declared, and the
    // window is made from this host.
    std::shared_ptr<ControllerTesting::RecordingController> host = controller("Host");
    std::shared_ptr<UIKit::UIWindow> window = show(host);
};

TEST_F(AlertButtonTests, ATapAtAButtonsCentreRunsItsHandlerOnceAfterTheAlertWent) {
    for (const AlertStyle style : {AlertStyle::alert, AlertStyle::actionSheet}) {
        SCOPED_TRACE(style == AlertStyle::alert ? "alert" : "action sheet");
        // Under the alert: a person's tap beside the buttons must not reach it.
        auto below = UIKit::make<UIKit::UIControl>(window->bounds());
        // Counts taps that fall through the alert, and has to stay at 0 throughout.
        int belowTaps = 0;
        below->addTarget(host, UIKit::Selector("below:"), [&belowTaps](UIKit::UIViewController&) { ++belowTaps; },
                         UIKit::UIControlEvent::touchUpInside());
        host->view()->addSubview(below);

        auto alert = presentAlert(style, {{"Delete", Style::destructive}, {"Cancel", Style::cancel}});
        // The texts come as title, message, then buttons in screen order. The same two actions
        // give "Cancel", "Delete" in an alert's row but "Delete", "Cancel" in a sheet's column.
        EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*alert),
                  (std::vector<std::string>{"Delete?", "It cannot be undone", style == AlertStyle::alert ? "Cancel" : "Delete",
                                            style == AlertStyle::alert ? "Delete" : "Cancel"}));
        const auto frame = UIKit::Testing::alertButtonFrame(*alert, "Delete");
        ASSERT_TRUE(frame.has_value());
        EXPECT_TRUE(window->bounds().contains(*frame));

        // This point lies near the top of the window, away from the buttons but inside the control
        // below, which fills the whole window.
        UIKit::Testing::tap(*window, {window->bounds().midX(), 30});
        EXPECT_EQ(belowTaps, 0);
        EXPECT_EQ(host->presentedViewController(), alert) << "a tap beside the buttons does nothing";

        UIKit::Testing::tap(*window, centre(*frame));
        EXPECT_TRUE(alert->isBeingDismissed());
        // A second tap at the same place while the alert is leaving. It must neither run the
        // handler again nor reach the control underneath.
        UIKit::Testing::tap(*window, centre(*frame));
        pass(UIKit::UIViewController::presentationTransitionDuration);
        // The extra second gives a wrongly queued second run the time to show up in the log.
        pass(1);
        EXPECT_EQ(*log, (Log{"handler Delete after dismissal"}));
        EXPECT_EQ(host->presentedViewController(), nullptr);
        EXPECT_EQ(belowTaps, 0);
        // Both styles share one host and window, so the control and the log entry must go before
        // the next round.
        below->removeFromSuperview();
        log->clear();
    }
}

TEST_F(AlertButtonTests, ADisabledActionsButtonDoesNotReactUntilTheActionIsEnabled) {
    auto alert = UIKit::make<UIAlertController>("Rename", std::nullopt, AlertStyle::alert);
    auto save = action("Save", Style::default_);
    // Disabled before it is added, so the button is inert from its first appearance.
    save->setEnabled(false);
    alert->addAction(action("Cancel", Style::cancel));
    alert->addAction(save);
    host->present(alert, false);
    pass(UIKit::UIViewController::presentationTransitionDuration);

    const auto frame = UIKit::Testing::alertButtonFrame(*alert, "Save");
    ASSERT_TRUE(frame.has_value());
    UIKit::Testing::tap(*window, centre(*frame));
    pass(1);
    EXPECT_EQ(host->presentedViewController(), alert);
    // The tap on the disabled button neither ran the handler nor started a dismissal.
    EXPECT_TRUE(log->empty());

    // Enabled while the alert is on screen. The frame found earlier is used again, so the button
    // has to react in the place where it stood while disabled.
    save->setEnabled(true);
    UIKit::Testing::tap(*window, centre(*frame));
    pass(1);
    EXPECT_EQ(*log, (Log{"handler Save after dismissal"}));
}


TEST_F(AlertButtonTests, AnActionInTwoAlertsIsEnabledInBoth) {
    // One "Save" the screen keeps, in the alert that shows and in a second one shown over it.
    auto save = action("Save", Style::default_);
    save->setEnabled(false);
    auto first = UIKit::make<UIAlertController>("Rename", std::nullopt, AlertStyle::alert);
    first->addAction(action("Cancel", Style::cancel));
    first->addAction(save);
    host->present(first, false);
    pass(UIKit::UIViewController::presentationTransitionDuration);
    auto second = UIKit::make<UIAlertController>("Rename again", std::nullopt, AlertStyle::alert);
    // The same action object now belongs to both alerts, so a change to it has to reach two sets
    // of buttons.
    second->addAction(save);
    first->present(second, false);
    pass(UIKit::UIViewController::presentationTransitionDuration);

    // The change comes while the second alert covers the first. Were only the latest alert told of
    // it, the first one's button would stay dead after the second goes.
    save->setEnabled(true);
    second->dismiss(false);
    pass(UIKit::UIViewController::presentationTransitionDuration);
    // Only the second alert may have gone; the tap below needs the first one showing with nothing
    // over it.
    ASSERT_EQ(host->presentedViewController(), first);
    ASSERT_EQ(first->presentedViewController(), nullptr);

    UIKit::Testing::tap(*window, centre(UIKit::Testing::alertButtonFrame(*first, "Save").value()));
    pass(UIKit::UIViewController::presentationTransitionDuration);
    EXPECT_EQ(*log, (Log{"handler Save after dismissal"}));
}
// Each case adds its actions in one order and lists the order expected on screen. Two buttons that
// fit share a row in an alert, with cancel on the left; otherwise they form a column with cancel
// last, and a sheet is a column even with two.
TEST_F(AlertButtonTests, TheButtonsStandWhereThePlatformPutsThem) {
    struct Case {
        const char* name;
        AlertStyle style;
        std::vector<std::pair<std::string, Style>> actions;
        std::vector<std::string> shown; // the buttons, top to bottom, left to right
        // True when the buttons stand side by side, false when they are stacked.
        bool row;
    };
    const Case cases[] = {
        {"an alert's two: cancel on the left", AlertStyle::alert,
         {{"OK", Style::default_}, {"Cancel", Style::cancel}}, {"Cancel", "OK"}, true},
        {"an alert's two without cancel: as added", AlertStyle::alert,
         {{"Delete", Style::destructive}, {"Keep", Style::default_}}, {"Delete", "Keep"}, true},
        {"an alert's two, one too long for half the width: a column, cancel last", AlertStyle::alert,
         {{"Cancel", Style::cancel}, {"Save a copy to the recipe box", Style::default_}},
         {"Save a copy to the recipe box", "Cancel"}, false},
        {"one: alone", AlertStyle::alert, {{"OK", Style::default_}}, {"OK"}, false},
        {"an alert's three: a column, cancel last", AlertStyle::alert,
         {{"Cancel", Style::cancel}, {"Camera", Style::default_}, {"Library", Style::default_}},
         {"Camera", "Library", "Cancel"}, false},
        {"an action sheet: a column, cancel last", AlertStyle::actionSheet,
         {{"Cancel", Style::cancel}, {"Share", Style::default_}, {"Delete", Style::destructive}},
         {"Share", "Delete", "Cancel"}, false},
        {"an action sheet's two: still a column", AlertStyle::actionSheet,
         {{"Cancel", Style::cancel}, {"Share", Style::default_}}, {"Share", "Cancel"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto alert = presentAlert(c.style, c.actions);
        std::vector<std::string> expected{"Delete?", "It cannot be undone"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*alert), expected);

        std::vector<CGRect> frames;
        // A title without a button makes value() throw, which fails the test instead of comparing
        // a made-up frame.
        for (const auto& title : c.shown) frames.push_back(UIKit::Testing::alertButtonFrame(*alert, title).value());
        // Starts at the second button, so a lone button skips the neighbour checks and is only
        // tested for centring.
        for (size_t i = 1; i < frames.size(); ++i) {
            if (c.row) {
                EXPECT_EQ(frames[i].minY(), frames[0].minY());
                // Exact equality: the two buttons of a row touch, with no gap between them.
                EXPECT_EQ(frames[i].minX(), frames[i - 1].maxX());
            } else {
                EXPECT_EQ(frames[i].minX(), frames[0].minX());
                // A column may have gaps, but its buttons must not overlap.
                EXPECT_GE(frames[i].minY(), frames[i - 1].maxY());
            }
        }
        // One formula serves both layouts: in a row it takes the outer edges of the pair, in a
        // column the shared left and right edges. A row from 25 to 295, for instance, has its
        // middle at 160.
        EXPECT_DOUBLE_EQ((frames.front().minX() + frames.back().maxX()) / 2, window->bounds().midX());
        if (c.style == AlertStyle::actionSheet) {
            // The last button ends above the window's lower edge, by less than 20 points.
            EXPECT_LT(frames.back().maxY(), window->bounds().maxY());
            EXPECT_GT(frames.back().maxY(), window->bounds().maxY() - 20) << "at the bottom of the screen";
        }
        // The next case presents from the same host, so this alert has to be gone first.
        alert->dismiss(false);
        pass(1);
    }
}

TEST_F(AlertButtonTests, RightToLeftMirrorsTheRowOfTwoAlsoWhileShown) {
    // Sets the direction on the window, not on the alert, so the alert has to pick it up from
    // there. The pass of 0 gives pending work a turn without letting time go by.
    auto rightToLeft = [this](bool on) {
        UIKit::UITraitCollection traits;
        traits.layoutDirection = on ? UIKit::UITraitEnvironmentLayoutDirection::rightToLeft
                                    : UIKit::UITraitEnvironmentLayoutDirection::leftToRight;
        UIKit::Testing::setTraits(*window, traits);
        pass(0);
    };
    // Texts are read from left to right in either direction, so mirroring shows as the two button
    // titles changing places while title and message stay.
    const std::vector<std::string> leftToRightTexts{"Delete?", "It cannot be undone", "Cancel", "OK"};
    const std::vector<std::string> rightToLeftTexts{"Delete?", "It cannot be undone", "OK", "Cancel"};

    rightToLeft(true);
    auto alert = presentAlert(AlertStyle::alert, {{"OK", Style::default_}, {"Cancel", Style::cancel}});
    EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*alert), rightToLeftTexts);
    rightToLeft(false);
    EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*alert), leftToRightTexts);
    rightToLeft(true);
    EXPECT_EQ(UIKit::Testing::visibleAlertTexts(*alert), rightToLeftTexts);

    // The mirrored button is the one that reacts there.
    log->clear();
    // The frame is looked up after the last change of direction; one taken before it would point
    // at "OK".
    UIKit::Testing::tap(*window, centre(UIKit::Testing::alertButtonFrame(*alert, "Cancel").value()));
    pass(UIKit::UIViewController::presentationTransitionDuration);
    EXPECT_EQ(*log, (Log{"handler Cancel after dismissal"}));
}

} // namespace
