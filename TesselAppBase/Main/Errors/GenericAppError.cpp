/*
 * Keeps the two texts apart: people get the catalogue's generic text, developers the stored
 * description, which may be empty.
 */
#include "TesselAppBase/Main/Errors/GenericAppError.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::optional<std::string> GenericAppError::errorDescription() const {
    return TesselResources::R::string::localizable::commonToastGeneric_error();
}

std::string GenericAppError::debugDescription() const { return description_; }

} // namespace TesselAppBase
