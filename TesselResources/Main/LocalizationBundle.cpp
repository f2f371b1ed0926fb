/*
 * Opens a localization's folder by handing the current resources bundle to the shared lookup code.
 */
#include "TesselResources/Main/LocalizationBundle.hpp"

#include "TesselResources/Main/Detail/Lookup.hpp"

namespace TesselResources {

std::shared_ptr<Foundation::Bundle> localizationBundle(const Core::Localization& localization) {
    return detail::localizationBundle(detail::resourcesBundle(), localization);
}

} // namespace TesselResources
