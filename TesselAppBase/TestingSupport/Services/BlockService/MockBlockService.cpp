/*
 * Defines the block service double's defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Services/BlockService/MockBlockService.hpp"

namespace TesselAppBase {

MockBlockService::MockBlockService() = default;
MockBlockService::~MockBlockService() = default;

} // namespace TesselAppBase
