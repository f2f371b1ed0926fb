/*
 * Chooses between the platform font and the design system's own font from a region's localization,
 * and stores the choice in the design system's global configuration.
 */
#include "TesselAppBase/Main/Extensions/LumoCore/LumoConfiguration+Region.hpp"

#include <array>
#include <functional>

namespace TesselAppBase::detail {

LumoCore::LumoConfiguration::FontPreference fontPreference(const Core::Localization& localization) {
    using Core::Localization;
    // References avoid copying the shared localization objects. The array size is written out, so
    // adding a localization means raising the 9 as well.
    const std::array<std::reference_wrapper<const Localization>, 9> systemFontLocalizations{
        Localization::ar(), Localization::bnBD(), Localization::bnIn(), Localization::zhHans(), Localization::zhHant(),
        Localization::gu(), Localization::fa(),   Localization::ta(),   Localization::th()};
    for (const Localization& candidate : systemFontLocalizations) {
        if (candidate == localization) return LumoCore::LumoConfiguration::FontPreference::system;
    }
    // A localization that is not listed gets the custom font, so a new script the family lacks
    // must be added above.
    return LumoCore::LumoConfiguration::FontPreference::custom;
}

} // namespace TesselAppBase::detail

namespace TesselAppBase::LumoConfiguration {

void applyConfiguration(Core::Region appropriateFor) {
    LumoCore::LumoConfiguration::setFontPreference(detail::fontPreference(appropriateFor.localization()));
}

} // namespace TesselAppBase::LumoConfiguration
