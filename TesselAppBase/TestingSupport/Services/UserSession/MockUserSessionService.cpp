/*
 * Holds the constructor and destructor, both defaulted outside the class body.
 */
#include "TesselAppBase/TestingSupport/Services/UserSession/MockUserSessionService.hpp"

namespace TesselAppBase {

MockUserSessionService::MockUserSessionService() = default;
MockUserSessionService::~MockUserSessionService() = default;

} // namespace TesselAppBase
