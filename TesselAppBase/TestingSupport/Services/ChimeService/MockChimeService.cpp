/*
 * Defines the constructor and destructor of the chime double, both defaulted.
 */
#include "TesselAppBase/TestingSupport/Services/ChimeService/MockChimeService.hpp"

namespace TesselAppBase {

MockChimeService::MockChimeService() = default;
MockChimeService::~MockChimeService() = default;

} // namespace TesselAppBase
