/*
 * Checks the alert controller's own rules without touching the screen: which actions it accepts,
 * when a tap counts, and what an action sheet's popover remembers. Buttons are tapped by title,
 * and the helper's result tells whether the tap was taken. As a handler runs only after the
 * dismissal, a test taps, lets the transition pass and then reads the shared log.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Testing/AlertTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using Style = UIKit::UIAlertAction::Style;
using UIKit::UIAlertAction;
using UIKit::UIAlertController;

class UIAlertControllerTests : public ControllerTest {
protected:
    // The handler compares the action it is given with the title it was made for, so being called
    // with the wrong one adds "with another action" to the entry and fails the comparison.
    std::shared_ptr<UIAlertAction> action(const std::string& title, Style style) {
        return UIAlertAction::make(title, style, [this, title](UIAlertAction& tapped) {
            log->push_back("handler " + title + (tapped.title() == title ? "" : " with another action") +
                           (host->presentedViewController() ? " while presented" : " after dismissal"));
        });
    }

    std::shared_ptr<ControllerTesting::RecordingController> host = controller("Host");
};

TEST_F(UIAlertControllerTests, ActionsKeepTheirOrderAndStylesAndRefusalsAreLogged) {
    Foundation::Testing::RecordingLogSink logSink;
    auto alert = UIKit::make<UIAlertController>("Delete?", "It cannot be undone", UIAlertController::Style::alert);
    auto keep = action("Keep", Style::cancel);
    auto remove = action("Delete", Style::destructive);
    auto later = action("Later", Style::default_);
    alert->addAction(keep);
    alert->addAction(remove);
    alert->addAction(later);
    // Four requests are refused from here on: an action already added, a second cancel, a null
    // action, and a preferred action that the alert does not hold. Each leaves one log record,
    // which makes the 4 expected below.
    alert->addAction(remove);
    alert->addAction(action("Second cancel", Style::cancel));
    alert->addAction(nullptr);
    alert->setPreferredAction(action("Stranger", Style::default_));
    // Accepted, because this action is in the alert, so it adds no record.
    alert->setPreferredAction(remove);

    EXPECT_EQ(alert->title(), "Delete?");
    EXPECT_EQ(alert->message(), "It cannot be undone");
    // Compares pointers, so the alert must hold the very objects it was given, in the order added,
    // and not sort cancel to the end here.
    EXPECT_EQ(alert->actions(), (std::vector{keep, remove, later}));
    std::vector<Style> styles;
    for (const auto& a : alert->actions()) styles.push_back(a->style());
    EXPECT_EQ(styles, (std::vector{Style::cancel, Style::destructive, Style::default_}));
    EXPECT_EQ(alert->preferredAction(), remove);
    // Only the action sheet in these tests has a popover controller; a plain alert answers null.
    EXPECT_EQ(alert->popoverPresentationController(), nullptr);
    EXPECT_EQ(logSink.records("UIKit", "Alerts").size(), 4u);
}

// Walks one alert through its life and taps at each stage. Only an enabled, existing action in a
// fully shown alert that is not leaving takes the tap.
TEST_F(UIAlertControllerTests, TheTappedHandlerRunsOnceAfterTheDismissal) {
    auto window = show(host);
    auto alert = UIKit::make<UIAlertController>("Retry?", std::nullopt, UIAlertController::Style::alert);
    alert->addAction(action("Retry", Style::default_));
    alert->addAction(action("Cancel", Style::cancel));
    auto disabled = action("Later", Style::default_);
    disabled->setEnabled(false);
    alert->addAction(disabled);

    // Not presented yet: a tap does nothing.
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Retry"));
    host->present(alert, true);
    // Still arriving.
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Retry"));
    pass(UIKit::UIViewController::presentationTransitionDuration);
    // The presenter stays on screen under the alert.
    EXPECT_TRUE(host->viewIfLoaded()->window());
    log->clear();

    // A disabled action and an unknown title are both refused, and neither may start the
    // dismissal.
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Later"));
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Missing"));
    EXPECT_TRUE(UIKit::Testing::tapAlertAction(*alert, "Retry"));
    EXPECT_TRUE(alert->isBeingDismissed());
    // The first tap has decided the outcome, so while the alert leaves, neither the same button
    // nor another one counts.
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Retry"));
    EXPECT_FALSE(UIKit::Testing::tapAlertAction(*alert, "Cancel"));
    // The tap has been taken, but its handler waits until the transition is over.
    EXPECT_TRUE(log->empty());
    pass(UIKit::UIViewController::presentationTransitionDuration);
    // Extra time in which a second run would appear in the log.
    pass(1);
    EXPECT_EQ(*log, (ControllerTesting::Log{"handler Retry after dismissal"}));
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST_F(UIAlertControllerTests, AnActionSheetKeepsItsPopoverSource) {
    auto window = show(host);
    auto sheet = UIKit::make<UIAlertController>(std::nullopt, std::nullopt, UIAlertController::Style::actionSheet);
    sheet->addAction(action("Share", Style::default_));
    const auto& popover = sheet->popoverPresentationController();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->presentedViewController(), sheet);
    // The default before anything is set; the narrower set given below replaces it.
    EXPECT_EQ(popover->permittedArrowDirections(), UIKit::UIPopoverArrowDirection::any());

    auto anchor = UIKit::make<UIKit::UIView>(CoreGraphics::CGRect{10, 10, 40, 40});
    host->view()->addSubview(anchor);
    popover->setSourceView(anchor);
    popover->setSourceRect({5, 5, 10, 10});
    popover->setPermittedArrowDirections(UIKit::UIPopoverArrowDirection::up() | UIKit::UIPopoverArrowDirection::down());
    auto item = std::make_shared<UIKit::UIBarButtonItem>("More", UIKit::UIBarButtonItem::Style::plain);
    // Setting the bar button item must not clear the source view and rect set before it: all three
    // are read back after presenting.
    popover->setBarButtonItem(item);

    host->present(sheet, true);
    pass(UIKit::UIViewController::presentationTransitionDuration);
    // The popover settings do not get in the way of the normal path: the host presents the sheet,
    // and its action still runs after the dismissal.
    EXPECT_EQ(host->presentedViewController(), sheet);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView(), anchor);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect(), (CoreGraphics::CGRect{5, 5, 10, 10}));
    EXPECT_EQ(sheet->popoverPresentationController()->barButtonItem(), item);
    EXPECT_FALSE(sheet->popoverPresentationController()->permittedArrowDirections().contains(
        UIKit::UIPopoverArrowDirection::left()));

    EXPECT_TRUE(UIKit::Testing::tapAlertAction(*sheet, "Share"));
    pass(UIKit::UIViewController::presentationTransitionDuration);
    EXPECT_EQ(*log, (ControllerTesting::Log{"handler Share after dismissal"}));
}

} // namespace
