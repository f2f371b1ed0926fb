#pragma once

#include "LumoCore/Main/Components/LumoButton/Appearance.hpp"
#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Utilities/LumoControlStateStore.hpp"

#include <optional>
#include <string>

namespace LumoCore::LumoButtonTypes {

// All a button shows and how: one base appearance, and label, icon and colours per control state.
struct Configuration {
    BaseAppearance baseAppearance;
    // When true the label is not drawn; it still feeds the accessibility label.
    bool useLabelOnlyForAccessibility;
    LumoControlStateStore<std::optional<std::string>> label;
    LumoControlStateStore<std::optional<LumoIcon>> icon;
    LumoControlStateStore<Appearance> appearance;

    // With no arguments this equals default_(): no label, no icon, Appearance() for every state.
    explicit Configuration(BaseAppearance baseAppearance = BaseAppearance::default_(),
                           bool useLabelOnlyForAccessibility = false,
                           LumoControlStateStore<std::optional<std::string>> label = {},
                           LumoControlStateStore<std::optional<LumoIcon>> icon = {},
                           LumoControlStateStore<Appearance> appearance = LumoControlStateStore<Appearance>(Appearance()));

    // The presets, each a copy of a constant built once; only their colours per state differ,
    // apart from the base appearances of tertiarySmall, tertiaryIconOnly and chip.
    static Configuration default_();
    static Configuration primaryOrange();
    static Configuration primaryGray();
    static Configuration primaryTranslucent();
    static Configuration primaryPremium();
    static Configuration secondary();
    static Configuration tertiary();
    static Configuration tertiarySmall();
    // tertiary with the larger icon, its label kept for accessibility only.
    static Configuration tertiaryIconOnly();
    // Outlined, filled orange when selected (selected states 4, 5 and 6 have entries).
    static Configuration chip();

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

} // namespace LumoCore::LumoButtonTypes
