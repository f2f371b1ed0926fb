/*
 * Checks that main() returns one shared screen whose scale starts at 3 and keeps what is set.
 */
#include "Platform/UIKit/UIScreen.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UIScreenTests, MainScreenScaleIsThreeUntilSet) {
    UIKit::UIScreen& screen = UIKit::UIScreen::main();
    EXPECT_EQ(&screen, &UIKit::UIScreen::main());
    EXPECT_EQ(screen.scale(), 3);
    screen.setScale(2);
    EXPECT_EQ(UIKit::UIScreen::main().scale(), 2);
    screen.setScale(3);
}

} // namespace
