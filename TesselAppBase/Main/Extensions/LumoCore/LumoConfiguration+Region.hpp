#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "LumoCore/Main/LumoConfiguration.hpp"

namespace TesselAppBase::LumoConfiguration {

// The design system's font family for the region's localization (detail::fontPreference).
// Overwrites the process-wide preference at every call.
void applyConfiguration(Core::Region appropriateFor);

} // namespace TesselAppBase::LumoConfiguration

namespace TesselAppBase::detail {

// The platform font for the localizations whose scripts the design system's own family does not
// cover (ar, bn_BD, bn_IN, zh-Hans, zh-Hant, gu_IN, fa_IR, ta_IN, th), its own family otherwise.
LumoCore::LumoConfiguration::FontPreference fontPreference(const Core::Localization& localization);

} // namespace TesselAppBase::detail
