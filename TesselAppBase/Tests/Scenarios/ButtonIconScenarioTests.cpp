/*
 * Checks that a button's icon is drawn in the icon colour its configuration gives for the current
 * state, by comparing the colour seen on screen with the one resolved from the configuration.
 */
#include "TesselAppBase/Tests/Scenarios/ButtonsAndFeedScenario.hpp"

#include <gtest/gtest.h>

namespace {

using UIKit::Testing::ScreenColor;
using Configuration = LumoCore::LumoButton::Configuration;

using ButtonIconScenarios = Scenarios::ButtonsAndFeedScenario;

TEST_F(ButtonIconScenarios, ADisabledAndASelectedButtonShowTheirIconsInTheStatesColour) {
    buildButtons();
    launch();
    EXPECT_EQ(iconColor(*share), stateColor(Configuration::primaryGray(), UIKit::UIControlState::normal()));

    share->setEnabled(false);
    vegan->setSelected(true);
    // Both states change after launch, so a pass has to run before the screen colours are read
    // again.
    pass(1);
    EXPECT_EQ(iconColor(*share), stateColor(Configuration::primaryGray(), UIKit::UIControlState::disabled()));
    EXPECT_EQ(iconColor(*vegan), stateColor(Configuration::chip(), UIKit::UIControlState::selected()));
    EXPECT_NE(stateColor(Configuration::chip(), UIKit::UIControlState::selected()), (ScreenColor{0, 0, 0, 255}))
        << "the check means something only when the state's colour is not black";
}

} // namespace
