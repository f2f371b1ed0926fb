/*
 * Pins the shared screen's starting scale and bounds, and shows that a change made through one
 * reference is seen by the next main() call.
 */
#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UIScreenTests, MainScreenScaleIsThreeUntilSet) {
    UIKit::UIScreen& screen = UIKit::UIScreen::main();
    EXPECT_EQ(&screen, &UIKit::UIScreen::main());
    EXPECT_EQ(screen.scale(), 3);
    screen.setScale(2);
    EXPECT_EQ(UIKit::UIScreen::main().scale(), 2);
    // The screen outlives this test, so the starting value is put back.
    screen.setScale(3);
}

TEST(UIScreenTests, MainScreenBoundsArePortraitPhoneUntilSet) {
    UIKit::UIScreen& screen = UIKit::UIScreen::main();
    EXPECT_EQ(screen.bounds(), (CoreGraphics::CGRect{0, 0, 390, 844}));
    screen.setBounds({0, 0, 844, 390});
    EXPECT_EQ(UIKit::UIScreen::main().bounds(), (CoreGraphics::CGRect{0, 0, 844, 390}));
    screen.setBounds(UIKit::UIScreen::defaultBounds());
}

} // namespace
