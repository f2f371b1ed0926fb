/*
 * Holds the constructor and destructor, both defaulted and non-inline.
 */
#include "TesselAppBase/TestingSupport/Services/UserService/MockUserService.hpp"

namespace TesselAppBase {

MockUserService::MockUserService() = default;
MockUserService::~MockUserService() = default;

} // namespace TesselAppBase
