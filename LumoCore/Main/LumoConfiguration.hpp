#pragma once

#include <cstdint>

namespace LumoCore {

// The design system's process-wide typography settings, read by every font construction. Each
// setting may be read and assigned at any time, from any thread.
struct LumoConfiguration {
    LumoConfiguration() = delete;

    // Which family the fonts are built in: the design system's own (Noto Sans) or the platform's
    // system font.
    enum class FontPreference : std::uint8_t { custom, system };
    // How isBoldTextEnabled() is decided at its first read: the platform's Bold Text setting, or
    // as if it were on (bold) or off (regular).
    enum class LegibilityWeight : std::uint8_t { useSystem, bold, regular };

    // custom until assigned.
    static FontPreference fontPreference();
    static void setFontPreference(FontPreference preference);

    // useSystem until assigned.
    static LegibilityWeight legibilityWeight();
    static void setLegibilityWeight(LegibilityWeight weight);

    // Whether the text styles' bold-text weight replaces their weight (custom family only).
    // Computed once, at the first read, from legibilityWeight() as it is then; later changes of
    // legibilityWeight() or of the platform setting leave it alone, only an assignment changes it.
    static bool isBoldTextEnabled();
    static void setIsBoldTextEnabled(bool enabled);
};

} // namespace LumoCore
