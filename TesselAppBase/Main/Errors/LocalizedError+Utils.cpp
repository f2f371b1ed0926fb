/*
 * Picks the alert title for an error, preferring the title an error brings itself.
 */
#include "TesselAppBase/Main/Errors/LocalizedError+Utils.hpp"

#include "TesselAppBase/Main/Errors/TitledLocalizedError.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string title(const Foundation::LocalizedError& error) {
    // Tested at run time, so an error passed as a plain LocalizedError still shows its own title.
    if (const auto* titled = dynamic_cast<const TitledLocalizedError*>(&error)) return titled->errorTitle();
    return TesselResources::R::string::localizable::commonAlertErrorTitle();
}

std::string title(const Endpointry::NetworkError& /*error*/) {
    return TesselResources::R::string::localizable::commonAlertErrorTitle();
}

} // namespace TesselAppBase
