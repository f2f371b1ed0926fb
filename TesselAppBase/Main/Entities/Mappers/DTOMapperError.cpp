/*
 * Builds the diagnostic text of a mapper error from its stored message.
 */
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"

namespace TesselAppBase {

std::string DTOMapperError::debugDescription() const {
    return "DTOMapperError: " + errorDescription_.value_or(std::string());
}

} // namespace TesselAppBase
