/*
 * Pins down when the process-wide typography settings take effect. The bold-text flag is worked
 * out from the legibility weight, or from the platform under useSystem, at its first read and then
 * stays until it is assigned. Cases that need a first read or initial values run inside
 * EXPECT_EXIT. The last case leaves the flag alone and runs in the test process itself, so it puts
 * its settings back.
 */
#include "LumoCore/Main/LumoConfiguration.hpp"

#include "Platform/UIKit/Traits/UIAccessibility.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace LumoCore {
namespace {

using LegibilityWeight = LumoConfiguration::LegibilityWeight;

// The bold-text flag is decided at its first read in the process, so each case runs in a fresh
// process (death tests re-run the binary) and reports through its exit code.
[[noreturn]] void exitWith(bool passed) { std::exit(passed ? 0 : 1); }

// Needs a fresh process too, because SettingsHoldWhatWasLastAssigned assigns both settings in the
// parent.
TEST(LumoConfigurationTests, InitialValues) {
    EXPECT_EXIT(exitWith(LumoConfiguration::fontPreference() == LumoConfiguration::FontPreference::custom &&
                         LumoConfiguration::legibilityWeight() == LegibilityWeight::useSystem),
                testing::ExitedWithCode(0), "");
}

// The first read must be true although the platform says false, and the later one still true after
// the weight turns regular.
TEST(LumoConfigurationTests, BoldLegibilityBeforeTheFirstReadWinsOverThePlatform) {
    EXPECT_EXIT(
        {
            UIKit::UIAccessibility::setBoldTextEnabled(false);
            LumoConfiguration::setLegibilityWeight(LegibilityWeight::bold);
            const bool first = LumoConfiguration::isBoldTextEnabled();
            // Frozen from now on: neither the legibility weight nor the platform changes it.
            LumoConfiguration::setLegibilityWeight(LegibilityWeight::regular);
            UIKit::UIAccessibility::setBoldTextEnabled(false);
            const bool later = LumoConfiguration::isBoldTextEnabled();
            // Only an assignment does.
            LumoConfiguration::setIsBoldTextEnabled(false);
            exitWith(first && later && !LumoConfiguration::isBoldTextEnabled());
        },
        testing::ExitedWithCode(0), "");
}

TEST(LumoConfigurationTests, RegularLegibilityIgnoresThePlatform) {
    EXPECT_EXIT(
        {
            UIKit::UIAccessibility::setBoldTextEnabled(true);
            LumoConfiguration::setLegibilityWeight(LegibilityWeight::regular);
            exitWith(!LumoConfiguration::isBoldTextEnabled());
        },
        testing::ExitedWithCode(0), "");
}

// No weight is assigned, so the initial useSystem takes the platform's true at the first read; the
// false and the regular that follow are both ignored.
TEST(LumoConfigurationTests, UseSystemFollowsThePlatformAtTheFirstReadOnly) {
    EXPECT_EXIT(
        {
            UIKit::UIAccessibility::setBoldTextEnabled(true);
            const bool first = LumoConfiguration::isBoldTextEnabled();
            UIKit::UIAccessibility::setBoldTextEnabled(false);
            LumoConfiguration::setLegibilityWeight(LegibilityWeight::regular);
            exitWith(first && LumoConfiguration::isBoldTextEnabled());
        },
        testing::ExitedWithCode(0), "");
}

TEST(LumoConfigurationTests, SettingsHoldWhatWasLastAssigned) {
    const auto preference = LumoConfiguration::fontPreference();
    const auto weight = LumoConfiguration::legibilityWeight();
    LumoConfiguration::setFontPreference(LumoConfiguration::FontPreference::system);
    LumoConfiguration::setLegibilityWeight(LegibilityWeight::bold);
    EXPECT_EQ(LumoConfiguration::fontPreference(), LumoConfiguration::FontPreference::system);
    EXPECT_EQ(LumoConfiguration::legibilityWeight(), LegibilityWeight::bold);
    // Restored by hand because the settings outlive the test; the EXPECTs above are non-fatal, so
    // a mismatch still reaches these lines.
    LumoConfiguration::setFontPreference(preference);
    LumoConfiguration::setLegibilityWeight(weight);
}

} // namespace
} // namespace LumoCore
