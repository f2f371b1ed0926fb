/*
 * Checks the keyboard handler against a text field in the scenario window: a tap on the field
 * raises the keyboard and a tap elsewhere lowers it. The handler listens on the default
 * notification centre and reports to a recording delegate. The test then compares the recorded
 * calls and the frame with the keyboard the window shows.
 */
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Testing/KeyboardTesting.hpp"
#include "TesselAppBase/Main/Keyboard/KeyboardHandler.hpp"
#include "TesselAppBase/Main/Keyboard/KeyboardHandlerDelegate.hpp"
#include "TesselAppBase/Main/Keyboard/KeyboardInfo.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

namespace {

namespace Testing = UIKit::Testing;

using KeyboardScenarios = Scenarios::ScenarioApp;

class RecordingKeyboardDelegate final : public TesselAppBase::KeyboardHandlerDelegate {
public:
    void keyboardHandlerWillShowKeyboard(TesselAppBase::KeyboardHandler&, const TesselAppBase::KeyboardInfo& info) override {
        heard.push_back("willShow");
        // Only the will-show call stores a frame, so one raise leaves one entry here and two in
        // heard.
        frames.push_back(info.frame);
    }
    void keyboardHandlerDidShowKeyboard(TesselAppBase::KeyboardHandler&, const TesselAppBase::KeyboardInfo&) override {
        heard.push_back("didShow");
    }
    void keyboardHandlerWillHideKeyboard(TesselAppBase::KeyboardHandler&, const TesselAppBase::KeyboardInfo&) override {
        heard.push_back("willHide");
    }
    void keyboardHandlerDidHideKeyboard(TesselAppBase::KeyboardHandler&, const TesselAppBase::KeyboardInfo&) override {
        heard.push_back("didHide");
    }

    std::vector<std::string> heard;
    std::vector<CoreGraphics::CGRect> frames;
};

TEST_F(KeyboardScenarios, ATapIntoTheFieldRaisesTheKeyboardAndATapOutsideLowersIt) {
    launch();
    auto field = UIKit::make<UIKit::UITextField>(CoreGraphics::CGRect{0, 0, 300, 44});
    field->setPlaceholder("Search recipes");
    // column() is null until the screen's view has loaded, so this has to come after launch().
    recipes->column()->addArrangedSubview(field);
    auto handler = std::make_shared<TesselAppBase::KeyboardHandler>(Foundation::NotificationCenter::default_());
    auto delegate = std::make_shared<RecordingKeyboardDelegate>();
    handler->setDelegate(delegate);
    handler->setViewForClose(recipes->view());
    pass(1);

    ASSERT_TRUE(tapText("Search recipes"));
    pass(1);
    const auto keyboard = Testing::keyboardFrame(*window);
    ASSERT_TRUE(keyboard) << "no keyboard came up";
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"willShow", "didShow"}));
    ASSERT_EQ(delegate->frames.size(), 1u);
    EXPECT_EQ(delegate->frames[0], *keyboard);
    EXPECT_NEAR(keyboard->origin.y + keyboard->size.height, window->bounds().size.height, 0.5) << "at the bottom";

    // Half of 375 by 667 is (187.5, 333.5), well below the field, which is the column's only row
    // and sits near the top of the screen. The tap therefore lands inside the view set for closing
    // but outside the field.
    UIKit::Testing::tap(*window, {portrait.width / 2, portrait.height / 2});
    pass(1);
    EXPECT_FALSE(Testing::keyboardFrame(*window));
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"willShow", "didShow", "willHide", "didHide"}));
}

} // namespace
