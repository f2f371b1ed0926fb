/*
 * Checks the button presets against a table, and the rules for copying and comparing
 * configurations. Each table row holds a function that makes a preset and the appearances it
 * should store by raw control state. The main test calls the function, compares the stored states
 * and then resolves a set of states, where one without an entry of its own must give the normal
 * appearance. The remaining tests cover the pressed alpha of the tertiary presets, the defaults,
 * the independence of copies, and equality, which looks at stored entries and not at what they
 * resolve to.
 */
#include "LumoCore/Main/Components/LumoButton/Configuration.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace LumoCore::LumoButtonTypes {
namespace {

using C = LumoColor;
using UIKit::UIControlState;

// Lets the tests name states by number, in UIKit's bits: 1 is highlighted, 2 disabled, 4 selected
// and 8 focused, so 5 is selected and highlighted together.
UIControlState raw(uint64_t bits) { return UIControlState(bits); }

// One row of the preset table: background, overlay, border, label and icon.
Appearance row(LumoColor background, LumoColor overlay, LumoColor border, LumoColor foreground) {
    return Appearance::withForegroundColor(background, overlay, border, foreground);
}

// Every row needs an entry for state 0, because the lookup for states without an entry calls
// at(0), which throws if the key is missing.
struct PresetCase {
    std::string name;
    std::function<Configuration()> preset;
    BaseAppearance baseAppearance;
    bool labelOnlyForAccessibility;
    // The stored entries by raw state; every other state reads the normal one.
    std::map<uint64_t, Appearance> entries;
};

std::vector<PresetCase> presetTable() {
    const C clear = C::clear();
    // The pressed state keeps the normal background and lays the highlight over it, while the
    // disabled state swaps background and content and has no overlay. Borders start clear.
    const auto filled = [&](C background, C backgroundDisabled, C content, C contentDisabled, C highlight) {
        return std::map<uint64_t, Appearance>{
            {0, row(background, clear, clear, content)},
            {1, row(background, highlight, clear, content)},
            {2, row(backgroundDisabled, clear, clear, contentDisabled)},
        };
    };
    // The border stays the same when pressed; only the overlay appears.
    const std::map<uint64_t, Appearance> outlined{
        {0, row(clear, clear, C::buttonSecondaryOutline(), C::buttonSecondaryContent())},
        {1, row(clear, C::buttonSecondaryHighlight(), C::buttonSecondaryOutline(), C::buttonSecondaryContent())},
        {2, row(clear, clear, C::buttonSecondaryOutlineDisabled(), C::buttonSecondaryContentDisabled())},
    };
    // With no background or border, the pressed look comes from the content alone: alpha 0.2 of
    // 255 is 51, which a later test checks variant by variant.
    const auto plain = [&](C content, C contentDisabled) {
        return std::map<uint64_t, Appearance>{
            {0, row(clear, clear, clear, content)},
            {1, row(clear, clear, clear, content.updatingAlpha(0.2))},
            {2, row(clear, clear, clear, contentDisabled)},
        };
    };
    // Copies the three outlined entries and adds selected ones. States 5 and 6 need entries of
    // their own, since a missing one would read state 0, the outlined look, and not state 4.
    auto chip = outlined;
    chip[4] = row(C::buttonPrimaryOrangeBackground(), clear, clear, C::buttonPrimaryOrangeContent());
    chip[5] = row(C::buttonPrimaryOrangeBackground(), C::buttonPrimaryOrangeHighlight(), clear,
                  C::buttonPrimaryOrangeContent());
    chip[6] = row(C::buttonPrimaryOrangeBackgroundDisabled(), clear, clear, C::buttonPrimaryOrangeContentDisabled());

    auto translucent = filled(C::buttonPrimaryTranslucentBackground(), C::buttonPrimaryTranslucentBackgroundDisabled(),
                              C::buttonPrimaryTranslucentContent(), C::buttonPrimaryTranslucentContentDisabled(),
                              C::buttonPrimaryTranslucentHighlight());
    // The borders from filled() are clear, so they are set afterwards in all three entries; the
    // keys already exist, so the brackets insert nothing.
    translucent[0].borderColor = C::buttonPrimaryTranslucentStroke();
    translucent[1].borderColor = C::buttonPrimaryTranslucentStroke();
    translucent[2].borderColor = C::buttonPrimaryTranslucentStrokeDisabled();

    const auto tertiary = plain(C::buttonTertiaryContent(), C::buttonTertiaryContentDisabled());
    const BaseAppearance base = BaseAppearance::default_();
    return {
        {"default", Configuration::default_, base, false, {{0, row(clear, clear, clear, C::gray9())}}},
        {"primaryOrange", Configuration::primaryOrange, base, false,
         filled(C::buttonPrimaryOrangeBackground(), C::buttonPrimaryOrangeBackgroundDisabled(),
                C::buttonPrimaryOrangeContent(), C::buttonPrimaryOrangeContentDisabled(),
                C::buttonPrimaryOrangeHighlight())},
        {"primaryGray", Configuration::primaryGray, base, false,
         filled(C::buttonPrimaryGrayBackground(), C::buttonPrimaryGrayBackgroundDisabled(),
                C::buttonPrimaryGrayContent(), C::buttonPrimaryGrayContentDisabled(), C::buttonPrimaryGrayHighlight())},
        {"primaryTranslucent", Configuration::primaryTranslucent, base, false, translucent},
        {"primaryPremium", Configuration::primaryPremium, base, false,
         filled(C::buttonPrimaryPremiumBackground(), C::buttonPrimaryPremiumBackgroundDisabled(),
                C::buttonPrimaryPremiumContent(), C::buttonPrimaryPremiumContentDisabled(),
                C::buttonPrimaryPremiumHighlight())},
        {"secondary", Configuration::secondary, base, false, outlined},
        {"tertiary", Configuration::tertiary, base, false, tertiary},
        {"tertiarySmall", Configuration::tertiarySmall, BaseAppearance::tertiarySmall(), false,
         plain(C::buttonSmallContent(), C::buttonSmallContentDisabled())},
        {"tertiaryIconOnly", Configuration::tertiaryIconOnly, BaseAppearance::tertiaryIconOnly(), true, tertiary},
        {"chip", Configuration::chip, BaseAppearance::chip(), false, chip},
    };
}

TEST(ButtonConfiguration, PresetsResolveEveryStateAsTheTableSays) {
    for (const auto& c : presetTable()) {
        const Configuration preset = c.preset();
        EXPECT_EQ(preset.baseAppearance, c.baseAppearance) << c.name;
        EXPECT_EQ(preset.useLabelOnlyForAccessibility, c.labelOnlyForAccessibility) << c.name;
        // No preset has a label or an icon: only the normal entry, holding nothing.
        EXPECT_EQ(preset.label, LumoControlStateStore<std::optional<std::string>>()) << c.name;
        EXPECT_EQ(preset.icon, LumoControlStateStore<std::optional<LumoIcon>>()) << c.name;

        // The stored keys are compared as well as the resolved values, since an extra entry equal
        // to the normal one would resolve alike. The expected map gives its keys in ascending
        // order, 0, 1, 2, 4, 5, 6 for chip, and entries() must do the same.
        std::vector<uint64_t> stored;
        for (const auto& entry : preset.appearance.entries()) stored.push_back(entry.first);
        std::vector<uint64_t> expectedStored;
        for (const auto& entry : c.entries) expectedStored.push_back(entry.first);
        EXPECT_EQ(stored, expectedStored) << c.name;

        for (uint64_t state : {0, 1, 2, 4, 5, 6, 8}) {
            const auto found = c.entries.find(state);
            // For primaryGray, state 5 has no entry, so the normal appearance is expected and not
            // the one for state 1: a combined state is not split into its bits. State 8 has no
            // entry in any row and so takes this fallback each time.
            const Appearance& expected = found != c.entries.end() ? found->second : c.entries.at(0);
            EXPECT_EQ(preset.appearance.value(raw(state)), expected) << c.name << " state " << state;
        }
    }
}

TEST(ButtonConfiguration, TertiaryHighlightsKeepEachVariantsColourAtAlpha51) {
    struct Case {
        std::string name;
        Configuration preset;
        LumoColor::DynamicColor normal;
    };
    using S = LumoColor::StaticColor;
    const std::vector<Case> cases{
        {"tertiary", Configuration::tertiary(), {S::gray700(), S::gray700(), S::gray200(), S::gray200()}},
        {"tertiaryIconOnly", Configuration::tertiaryIconOnly(), {S::gray700(), S::gray700(), S::gray200(), S::gray200()}},
        {"tertiarySmall", Configuration::tertiarySmall(), {S::gray600(), S::gray600(), S::gray500(), S::gray500()}},
    };
    // Keeps the upper three bytes and sets alpha to 51, or 0x33: 0x123456FF would become
    // 0x12345633. Computed with masks, the expected value does not depend on updatingAlpha.
    const auto alpha51 = [](S color) { return S((color.value() & 0xFFFFFF00u) | 51u); };
    for (const auto& c : cases) {
        const Appearance& pressed = c.preset.appearance.value(UIControlState::highlighted());
        for (const LumoColor& color : {pressed.labelColor, pressed.iconColor}) {
            // The fade must keep the token dynamic; fixing it to one variant would stop the
            // pressed colour from following the appearance.
            ASSERT_TRUE(color.storage().isDynamic()) << c.name;
            const auto& variants = color.storage().asDynamic();
            EXPECT_EQ(variants.regularLight, alpha51(c.normal.regularLight)) << c.name;
            EXPECT_EQ(variants.highContrastLight, alpha51(c.normal.highContrastLight)) << c.name;
            EXPECT_EQ(variants.regularDark, alpha51(c.normal.regularDark)) << c.name;
            EXPECT_EQ(variants.highContrastDark, alpha51(c.normal.highContrastDark)) << c.name;
        }
        // The normal state keeps the opaque colour.
        EXPECT_EQ(c.preset.appearance.value(UIControlState::normal()).labelColor.storage().asDynamic(), c.normal)
            << c.name;
    }
}

TEST(ButtonConfiguration, DefaultsEqualTheDefaultPreset) {
    const Configuration made;
    EXPECT_EQ(made, Configuration::default_());
    for (uint64_t state : {0, 1, 2, 4, 5, 6, 8}) {
        EXPECT_EQ(made.appearance.value(raw(state)), Appearance()) << state;
        EXPECT_EQ(made.label.value(raw(state)), std::nullopt) << state;
        EXPECT_EQ(made.icon.value(raw(state)), std::nullopt) << state;
    }
    EXPECT_FALSE(made.useLabelOnlyForAccessibility);
    EXPECT_EQ(Configuration(BaseAppearance::chip()).baseAppearance, BaseAppearance::chip());
}

TEST(ButtonConfiguration, CopiesAreIndependent) {
    Configuration labelled = Configuration::primaryGray();
    // One change in each of the three stores and one in the nested base appearance, so a part
    // shared between calls would show in the fresh preset below.
    labelled.label.setValue("Retry", UIControlState::normal());
    labelled.icon.setValue(LumoIcon::chevronBack(), UIControlState::highlighted());
    labelled.appearance.setValue(Appearance(), UIControlState::selected());
    labelled.baseAppearance.innerItemSpacing = 40;

    EXPECT_NE(labelled, Configuration::primaryGray());
    const Configuration fresh = Configuration::primaryGray();
    EXPECT_EQ(fresh.label.value(UIControlState::normal()), std::nullopt);
    EXPECT_FALSE(fresh.icon.hasEntry(UIControlState::highlighted()));
    EXPECT_FALSE(fresh.appearance.hasEntry(UIControlState::selected()));
    EXPECT_EQ(fresh.baseAppearance, BaseAppearance::default_());

    // tertiaryIconOnly is built from tertiary; changing a copy of either reaches neither.
    Configuration tertiary = Configuration::tertiary();
    tertiary.appearance.setValue(Appearance(), UIControlState::normal());
    EXPECT_EQ(Configuration::tertiaryIconOnly().appearance, Configuration::tertiary().appearance);
    // Comparing the two presets alone would still pass if both had picked up the change, so the
    // normal entry is also checked against the value written to the copy.
    EXPECT_NE(Configuration::tertiary().appearance.value(UIControlState::normal()), Appearance());
}

TEST(ButtonConfiguration, EqualityComparesEntriesNotResolvedColours) {
    // tertiaryIconOnly differs from tertiary only in its base appearance and the flag.
    Configuration iconOnly = Configuration::tertiaryIconOnly();
    EXPECT_NE(iconOnly, Configuration::tertiary());
    iconOnly.baseAppearance = BaseAppearance::default_();
    // The base appearances now agree, so this inequality rests on the flag alone.
    EXPECT_NE(iconOnly, Configuration::tertiary());
    iconOnly.useLabelOnlyForAccessibility = false;
    EXPECT_EQ(iconOnly, Configuration::tertiary());

    // A highlighted entry equal to the normal one still differs from having none.
    Configuration withEntry;
    withEntry.appearance.setValue(Appearance(), UIControlState::highlighted());
    EXPECT_NE(withEntry, Configuration());
    // Each of these states still resolves to the same appearance on both sides, so comparing
    // resolved values would miss the difference.
    for (uint64_t state : {0, 1, 2, 4})
        EXPECT_EQ(withEntry.appearance.value(raw(state)), Configuration().appearance.value(raw(state)));

    // The same for a label explicitly set to no text.
    Configuration noText;
    // Stores an empty optional under selected, which counts as an entry; it is not the same as
    // having none.
    noText.label.setValue(std::nullopt, UIControlState::selected());
    EXPECT_NE(noText, Configuration());
}

} // namespace
} // namespace LumoCore::LumoButtonTypes
