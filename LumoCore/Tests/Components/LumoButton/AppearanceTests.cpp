/*
 * Pins the value types that describe how a button looks: its five colours, its insets, its corner
 * rounding, and the base presets that combine insets and corners with text style, icon size,
 * spacing and minimum size. Several tests follow one pattern: take a default or preset value,
 * change one part and require inequality, so that equality cannot silently skip a field. The
 * presets are also compared with a table of expected values, and changed copies must leave later
 * calls of the preset functions untouched.
 */
#include "LumoCore/Main/Components/LumoButton/Appearance.hpp"
#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"
#include "LumoCore/Main/Components/LumoButton/ContentInsetStyle.hpp"
#include "LumoCore/Main/Components/LumoButton/CornerStyle.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace LumoCore::LumoButtonTypes {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSDirectionalEdgeInsets;

TEST(ButtonAppearance, DefaultsAndTheForegroundForm) {
    // Five arguments in the order background, overlay, border, label, icon: the first three start
    // clear and the other two start as gray9.
    EXPECT_EQ(Appearance(), Appearance(LumoColor::clear(), LumoColor::clear(), LumoColor::clear(), LumoColor::gray9(),
                                       LumoColor::gray9()));
    const Appearance plain;
    EXPECT_EQ(plain.backgroundColor, LumoColor::clear());
    EXPECT_EQ(plain.labelColor, LumoColor::gray9());
    EXPECT_EQ(plain.iconColor, LumoColor::gray9());

    // Four different colours, so an argument landing in the wrong slot would show. The last one
    // must reach both the label and the icon.
    const Appearance foreground = Appearance::withForegroundColor(LumoColor::red(), LumoColor::blue(),
                                                                  LumoColor::green(), LumoColor::orange());
    EXPECT_EQ(foreground.backgroundColor, LumoColor::red());
    EXPECT_EQ(foreground.backgroundOverlayColor, LumoColor::blue());
    EXPECT_EQ(foreground.borderColor, LumoColor::green());
    EXPECT_EQ(foreground.labelColor, LumoColor::orange());
    EXPECT_EQ(foreground.iconColor, LumoColor::orange());
}

TEST(ButtonAppearance, EachColourTakesPartInEquality) {
    // Pointers to members let one loop visit each colour slot; a colour added to Appearance needs
    // a new entry here to be covered.
    const std::vector<LumoColor Appearance::*> slots{&Appearance::backgroundColor, &Appearance::backgroundOverlayColor,
                                                     &Appearance::borderColor, &Appearance::labelColor,
                                                     &Appearance::iconColor};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Appearance changed;
        // Teal has to differ from both defaults, clear and gray9, so that the write is a real
        // change in whichever slot it lands.
        changed.*slots[i] = LumoColor::teal();
        EXPECT_NE(changed, Appearance()) << "slot " << i;
    }
    // A static colour never equals a dynamic one of the same look.
    Appearance staticBlack;
    staticBlack.iconColor = LumoColor(LumoColor::StaticColor::black());
    Appearance dynamicBlack;
    dynamicBlack.iconColor = LumoColor(LumoColor::StaticColor::black(), LumoColor::StaticColor::black(),
                                       LumoColor::StaticColor::black(), LumoColor::StaticColor::black());
    EXPECT_NE(staticBlack, dynamicBlack);
}

TEST(ButtonContentInsetStyle, ContextualNeverEqualsFixed) {
    EXPECT_EQ(ContentInsetStyle::contextual(), ContentInsetStyle::contextual());
    // Zero insets are still a fixed choice, so the kind has to be compared as well as the numbers.
    EXPECT_NE(ContentInsetStyle::contextual(), ContentInsetStyle::fixed(NSDirectionalEdgeInsets::zero()));
    EXPECT_EQ(ContentInsetStyle::fixed({1, 2, 3, 4}), ContentInsetStyle::fixed({1, 2, 3, 4}));
    // Each candidate changes one edge of 1, 2, 3, 4 to 9, so leaving any one edge out of the
    // comparison fails one pass.
    for (const NSDirectionalEdgeInsets other : {NSDirectionalEdgeInsets{9, 2, 3, 4}, NSDirectionalEdgeInsets{1, 9, 3, 4},
                                                NSDirectionalEdgeInsets{1, 2, 9, 4}, NSDirectionalEdgeInsets{1, 2, 3, 9}})
        EXPECT_NE(ContentInsetStyle::fixed({1, 2, 3, 4}), ContentInsetStyle::fixed(other));

    const auto fixed = ContentInsetStyle::fixed({6, 12, 6, 12});
    ASSERT_TRUE(fixed.is<ContentInsetStyle::Fixed>());
    // The extra parentheses keep the preprocessor from splitting the braces at their commas.
    EXPECT_EQ(fixed.as<ContentInsetStyle::Fixed>()->insets, (NSDirectionalEdgeInsets{6, 12, 6, 12}));
    // Asking for the wrong kind gives a null pointer, so the result must be tested before its
    // insets are read.
    EXPECT_EQ(ContentInsetStyle::contextual().as<ContentInsetStyle::Fixed>(), nullptr);
}

TEST(ButtonCornerStyle, RadiusIsEightOrHalfTheHeight) {
    EXPECT_EQ(CornerStyle(CornerStyle::default_).value(CGRect(0, 0, 120, 36)), 8);
    EXPECT_EQ(CornerStyle(CornerStyle::pill).value(CGRect(0, 0, 120, 36)), 18);
    EXPECT_EQ(CornerStyle(CornerStyle::pill).value(CGRect(0, 0, 80, 44)), 22);
    // The default radius does not shrink with the rectangle: at height 4 it is still 8, more than
    // the height itself.
    EXPECT_EQ(CornerStyle(CornerStyle::default_).value(CGRect(0, 0, 10, 4)), 8);
    // The mid y of the rectangle, so an origin off 0 moves it.
    EXPECT_EQ(CornerStyle(CornerStyle::pill).value(CGRect(0, 10, 120, 36)), 28);
    EXPECT_NE(CornerStyle(CornerStyle::pill), CornerStyle(CornerStyle::default_));
}

struct PresetCase {
    std::string name;
    // Held as a function and called inside the loop, so each row tests what the preset returns at
    // that moment.
    std::function<BaseAppearance()> preset;
    LumoTextStyle textStyle;
    LumoIcon::Size iconSize;
    double spacing;
    ContentInsetStyle insets;
    CornerStyle corners;
    CGSize minimum;
};

TEST(ButtonBaseAppearance, PresetsHoldTheirValues) {
    const auto contextual = ContentInsetStyle::contextual();
    const std::vector<PresetCase> cases{
        {"default", BaseAppearance::default_, LumoTextStyle::button16(), LumoIcon::Size::medium(), 8, contextual,
         CornerStyle::default_, {64, 36}},
        {"tertiarySmall", BaseAppearance::tertiarySmall, LumoTextStyle::button12(), LumoIcon::Size::small(), 4,
         contextual, CornerStyle::default_, {64, 36}},
        {"tertiaryIconOnly", BaseAppearance::tertiaryIconOnly, LumoTextStyle::button16(), LumoIcon::Size::regular(), 8,
         contextual, CornerStyle::default_, {64, 36}},
        {"authMethod", BaseAppearance::authMethod, LumoTextStyle::button16(), LumoIcon::Size::regular(), 24,
         ContentInsetStyle::fixed({12, 16, 12, 16}), CornerStyle::default_, {64, 36}},
        {"circleIconOnly", BaseAppearance::circleIconOnly, LumoTextStyle::button16(), LumoIcon::Size::regular(), 8,
         ContentInsetStyle::fixed({12, 12, 12, 12}), CornerStyle::pill, {64, 36}},
        {"chip", BaseAppearance::chip, LumoTextStyle::body14(), LumoIcon::Size::medium(), 8,
         ContentInsetStyle::fixed({6, 12, 6, 12}), CornerStyle::pill, {32, 32}},
    };
    for (const auto& c : cases) {
        const BaseAppearance preset = c.preset();
        EXPECT_EQ(preset.textStyle, c.textStyle) << c.name;
        EXPECT_EQ(preset.iconSize, c.iconSize) << c.name;
        EXPECT_EQ(preset.innerItemSpacing, c.spacing) << c.name;
        EXPECT_EQ(preset.contentViewInsetStyle, c.insets) << c.name;
        EXPECT_EQ(preset.cornerStyle, c.corners) << c.name;
        EXPECT_EQ(preset.preferredMinimumSize, c.minimum) << c.name;
        // Rebuilds the preset from the row, which also covers the constructor's argument order and
        // any field the six checks above do not name.
        EXPECT_EQ(preset, BaseAppearance(c.textStyle, c.iconSize, c.spacing, c.insets, c.corners, c.minimum)) << c.name;
        // Every preset meets the control base's absolute minimum.
        EXPECT_GE(preset.preferredMinimumSize.width, 32) << c.name;
        EXPECT_GE(preset.preferredMinimumSize.height, 32) << c.name;
    }

    BaseAppearance largerIcon = BaseAppearance::default_();
    largerIcon.iconSize = LumoIcon::Size::regular();
    EXPECT_EQ(BaseAppearance::tertiaryIconOnly(), largerIcon);
}

TEST(ButtonBaseAppearance, EachFieldTakesPartInEquality) {
    const BaseAppearance base = BaseAppearance::default_();
    // Every value differs from the default preset: 9 against 8 for spacing, 65 and 37 against 64
    // by 36, fixed insets against contextual ones.
    const std::vector<std::function<void(BaseAppearance&)>> changes{
        [](BaseAppearance& a) { a.textStyle = LumoTextStyle::body14(); },
        [](BaseAppearance& a) { a.iconSize = LumoIcon::Size::small(); },
        [](BaseAppearance& a) { a.innerItemSpacing = 9; },
        [](BaseAppearance& a) { a.contentViewInsetStyle = ContentInsetStyle::fixed({}); },
        [](BaseAppearance& a) { a.cornerStyle = CornerStyle::pill; },
        [](BaseAppearance& a) { a.preferredMinimumSize.width = 65; },
        [](BaseAppearance& a) { a.preferredMinimumSize.height = 37; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Starts from a fresh copy on each pass, since changes piling up would hide a field that
        // equality ignores.
        BaseAppearance changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "change " << i;
    }
    BaseAppearance a = BaseAppearance::authMethod();
    BaseAppearance b = BaseAppearance::authMethod();
    // Both sides are fixed here, so only the last edge, 17 against 16, can make them differ.
    b.contentViewInsetStyle = ContentInsetStyle::fixed({12, 16, 12, 17});
    EXPECT_NE(a, b);
}

TEST(ButtonBaseAppearance, PresetsAreCopies) {
    // The writes go to a local copy; later calls, to this preset and to others, must still give a
    // spacing of 8.
    BaseAppearance copy = BaseAppearance::default_();
    copy.innerItemSpacing = 100;
    copy.textStyle = LumoTextStyle::body10();
    copy.preferredMinimumSize = {1, 1};

    EXPECT_EQ(BaseAppearance::default_().innerItemSpacing, 8);
    EXPECT_EQ(BaseAppearance::default_().textStyle, LumoTextStyle::button16());
    EXPECT_EQ(BaseAppearance::chip().innerItemSpacing, 8);
    EXPECT_EQ(BaseAppearance::chip().iconSize, LumoIcon::Size::medium());
    EXPECT_EQ(BaseAppearance::tertiaryIconOnly().preferredMinimumSize, (CGSize{64, 36}));
}

} // namespace
} // namespace LumoCore::LumoButtonTypes
