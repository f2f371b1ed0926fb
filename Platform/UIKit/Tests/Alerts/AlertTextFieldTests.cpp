/*
 * Checks that an alert sets up its text fields, lays them out and moves the keyboard between them,
 * and that its action's handler can still read the typed text after the dismissal. The fields are
 * configured as they are added, before anything is on screen; typing then goes to whichever field
 * is first responder. An action sheet takes no fields and logs the refusal.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Testing/AlertTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using UIKit::UIAlertAction;
using UIKit::UIAlertController;
using UIKit::UITextField;

class AlertTextFieldTests : public ControllerTest {
protected:
    // Not in a window yet; a test that presents something calls show first.
    std::shared_ptr<ControllerTesting::RecordingController> host = controller("Host");
};

TEST_F(AlertTextFieldTests, TheHandlerReadsWhatWasTypedIntoTheFields) {
    auto window = show(host);
    auto alert = UIKit::make<UIAlertController>("Rename", std::nullopt, UIAlertController::Style::alert);
    alert->addTextField([](UITextField& field) { field.setPlaceholder("Name"); });
    alert->addTextField([](UITextField& field) { field.setSecureTextEntry(true); });
    // The configuring callback is optional, and the field is added without it too.
    alert->addTextField();
    // The alert holds its action and the action holds its handler, so a strong pointer captured
    // here would form a cycle that keeps the alert alive. The lock in the handler succeeds because
    // the test's own pointer outlives the dismissal.
    std::weak_ptr<UIAlertController> weakAlert = alert;
    alert->addAction(UIAlertAction::make("Save", UIAlertAction::Style::default_, [this, weakAlert](UIAlertAction&) {
        auto shown = weakAlert.lock();
        ASSERT_NE(shown, nullptr);
        log->push_back("saved " + shown->textFields()[0]->text() + " / " + shown->textFields()[1]->text());
    }));

    const auto& fields = alert->textFields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0]->placeholder(), "Name");
    EXPECT_TRUE(fields[1]->isSecureTextEntry());

    host->present(alert, true);
    pass(UIKit::UIViewController::presentationTransitionDuration);
    // In the alert's view, in the order added, top to bottom, the first taking the keyboard.
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i]->superview(), alert->view());
        if (i > 0) {
            // Strictly greater: there is a gap between one field and the next.
            EXPECT_GT(fields[i]->frame().minY(), fields[i - 1]->frame().maxY());
        }
        EXPECT_EQ(fields[i]->frame().size.width, UIAlertController::textFieldWidth);
    }
    EXPECT_TRUE(fields[0]->isFirstResponder());

    // The keyboard types into the first responder.
    auto first = std::dynamic_pointer_cast<UITextField>(window->firstResponder());
    ASSERT_EQ(first, fields[0]);
    first->insertText("Tart");
    first->insertText("s");
    // Taking the keyboard also ends editing in the first field, which keeps its "Tarts".
    fields[1]->becomeFirstResponder();
    fields[1]->insertText("pw");
    EXPECT_FALSE(fields[0]->isEditing());

    log->clear();
    EXPECT_TRUE(UIKit::Testing::tapAlertAction(*alert, "Save"));
    pass(UIKit::UIViewController::presentationTransitionDuration);
    EXPECT_EQ(*log, (ControllerTesting::Log{"saved Tarts / pw"}));
    EXPECT_FALSE(fields[1]->isEditing()) << "editing ends as the alert goes";
}

TEST_F(AlertTextFieldTests, AnActionSheetRefusesTextFields) {
    // Has to exist before the refused call in order to catch its log record.
    Foundation::Testing::RecordingLogSink logSink;
    auto sheet = UIKit::make<UIAlertController>(std::nullopt, std::nullopt, UIAlertController::Style::actionSheet);
    bool configured = false;
    sheet->addTextField([&](UITextField&) { configured = true; });
    EXPECT_TRUE(sheet->textFields().empty());
    // A refused field must not even reach the caller's callback.
    EXPECT_FALSE(configured);
    EXPECT_EQ(logSink.records("UIKit", "Alerts").size(), 1u);
}

} // namespace
