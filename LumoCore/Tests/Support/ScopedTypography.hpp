/*
 * Swaps the font preference and bold-text flag for the life of an object: the constructor saves
 * and then sets, the destructor restores, so overlapping instances must nest.
 */
#pragma once

#include "LumoCore/Main/LumoConfiguration.hpp"

namespace LumoCore::Tests {

// Sets the typography settings for one test and puts the previous ones back.
class ScopedTypography {
public:
    // Reading the bold-text flag here also freezes it for the process if nothing has read it yet.
    ScopedTypography(LumoConfiguration::FontPreference preference, bool boldText)
        : preference_(LumoConfiguration::fontPreference()), boldText_(LumoConfiguration::isBoldTextEnabled()) {
        LumoConfiguration::setFontPreference(preference);
        LumoConfiguration::setIsBoldTextEnabled(boldText);
    }
    ~ScopedTypography() {
        LumoConfiguration::setFontPreference(preference_);
        LumoConfiguration::setIsBoldTextEnabled(boldText_);
    }
    ScopedTypography(const ScopedTypography&) = delete;
    ScopedTypography& operator=(const ScopedTypography&) = delete;

private:
    LumoConfiguration::FontPreference preference_;
    bool boldText_;
};

} // namespace LumoCore::Tests
