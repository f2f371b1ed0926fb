/*
 * Checks that the VoiceOver and bold text settings start off, change independently of each other
 * and hold their value for later reads.
 */
#include "Platform/UIKit/Traits/UIAccessibility.hpp"

#include <gtest/gtest.h>

namespace {

using UIKit::UIAccessibility;

TEST(UIAccessibilityTests, SettingsAreOffUntilSet) {
    EXPECT_FALSE(UIAccessibility::isVoiceOverRunning());
    EXPECT_FALSE(UIAccessibility::isBoldTextEnabled());

    UIAccessibility::setVoiceOverRunning(true);
    EXPECT_TRUE(UIAccessibility::isVoiceOverRunning());
    EXPECT_FALSE(UIAccessibility::isBoldTextEnabled());
    UIAccessibility::setBoldTextEnabled(true);
    EXPECT_TRUE(UIAccessibility::isBoldTextEnabled());

    // The settings are static and outlive this test, so they are turned off again for whatever
    // runs next in the process.
    UIAccessibility::setVoiceOverRunning(false);
    UIAccessibility::setBoldTextEnabled(false);
    EXPECT_FALSE(UIAccessibility::isVoiceOverRunning());
    EXPECT_FALSE(UIAccessibility::isBoldTextEnabled());
    EXPECT_EQ(UIAccessibility::voiceOverStatusDidChangeNotification().rawValue,
              "UIAccessibilityVoiceOverStatusDidChangeNotification");
}

} // namespace
