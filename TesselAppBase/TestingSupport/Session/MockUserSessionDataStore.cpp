/*
 * Gives the session mock its defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Session/MockUserSessionDataStore.hpp"

namespace TesselAppBase {

MockUserSessionDataStore::MockUserSessionDataStore() = default;
MockUserSessionDataStore::~MockUserSessionDataStore() = default;

} // namespace TesselAppBase
