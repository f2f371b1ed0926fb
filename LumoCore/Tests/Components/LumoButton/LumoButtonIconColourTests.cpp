/*
 * Checks that a button's icon is drawn in the colour its configuration gives for the current
 * state, in light and dark mode. Each table row sets the window's style, places a new button,
 * brings it into a state by touch or property, and compares the drawn icon with the expected
 * colour. That colour is looked up by the button's own state, so the state is asserted first;
 * otherwise a wrong state would supply a matching wrong colour.
 */
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"
#include "LumoCore/Tests/Support/RenderedIcon.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace LumoCore {
namespace {

using Configuration = LumoButton::Configuration;

// A button with an icon and a label in a key window, as a screen holds one.
class LumoButtonIconColour : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The touch is cancelled while the window still exists. The pointer is null if no button
        // was placed, and then there is no touch to end.
        if (button) UIKit::Testing::touchCancel(*window);
        window.reset();
        UIKit::Testing::resetApplication();
    }

    void place(Configuration configuration) {
        // Set on the by-value copy and for the normal state alone; the pressed, disabled and
        // selected cases count on the button showing this icon too.
        configuration.icon.setValue(LumoIcon::plus(), UIKit::UIControlState::normal());
        configuration.label.setValue("Add", UIKit::UIControlState::normal());
        button = UIKit::make<LumoButton>(configuration);
        window->addSubview(button);
        button->setFrame({{40, 200}, button->intrinsicContentSize()});
        window->layoutIfNeeded();
    }
    // The button sits directly in the window, so its frame is already in the window coordinates
    // that touches use.
    CoreGraphics::CGPoint centre() const { return {button->frame().midX(), button->frame().midY()}; }
    // Inside the button, above its content.
    CoreGraphics::CGPoint background() const { return {button->frame().midX(), button->frame().minY() + 3}; }
    // The colour the button's configuration gives its icon in the state it is in now.
    UIKit::UIColorRef stateColour() const { return makeUIColor(button->appearance().value(button->state()).iconColor); }

    // Declared first and so destroyed last, after the fixture has let go of the window and the
    // button.
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<LumoButton> button;
};

TEST_F(LumoButtonIconColour, TheIconShowsInTheColourOfEachStateAndAppearance) {
    using Step = std::function<void()>;
    const Step none = [] {};
    const Step press = [this] { UIKit::Testing::touchDown(*window, centre()); };
    const Step disable = [this] { button->setEnabled(false); };
    const Step select = [this] { button->setSelected(true); };
    // Reuses the two steps above, selecting before the finger goes down, which leaves both state
    // bits set.
    const Step selectAndPress = [&] {
        select();
        press();
    };
    const struct {
        const char* name;
        Configuration configuration;
        Step step;
        bool dark;
        UIKit::UIControlState state;
    } cases[] = {
        {"secondary", Configuration::secondary(), none, false, UIKit::UIControlState::normal()},
        {"tertiary pressed", Configuration::tertiary(), press, false, UIKit::UIControlState::highlighted()},
        {"primary orange pressed", Configuration::primaryOrange(), press, false, UIKit::UIControlState::highlighted()},
        {"primary orange disabled", Configuration::primaryOrange(), disable, false, UIKit::UIControlState::disabled()},
        {"secondary disabled", Configuration::secondary(), disable, false, UIKit::UIControlState::disabled()},
        {"chip selected", Configuration::chip(), select, false, UIKit::UIControlState::selected()},
        {"chip selected and pressed", Configuration::chip(), selectAndPress, false,
         UIKit::UIControlState::selected() | UIKit::UIControlState::highlighted()},
        {"secondary dark", Configuration::secondary(), none, true, UIKit::UIControlState::normal()},
        {"chip selected dark", Configuration::chip(), select, true, UIKit::UIControlState::selected()},
        {"primary gray disabled dark", Configuration::primaryGray(), disable, true, UIKit::UIControlState::disabled()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for light as well as dark, so a dark case does not carry over to a light one, and
        // before the button joins the window.
        UIKit::Testing::setTraits(*window, {.userInterfaceStyle = c.dark ? UIKit::UIUserInterfaceStyle::dark
                                                                         : UIKit::UIUserInterfaceStyle::light});
        place(c.configuration);
        c.step();
        ASSERT_EQ(button->state(), c.state);
        EXPECT_TRUE(Tests::iconShows(*window, *button->iconView(), *stateColour(), background()));
        // Ends a press before the button leaves the window, so the next case starts with no finger
        // down.
        UIKit::Testing::touchCancel(*window);
        button->removeFromSuperview();
    }
}

} // namespace
} // namespace LumoCore
