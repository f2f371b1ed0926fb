/*
 * Gives the user data mock its defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Session/MockUserDataStore.hpp"

namespace TesselAppBase {

MockUserDataStore::MockUserDataStore() = default;
MockUserDataStore::~MockUserDataStore() = default;

} // namespace TesselAppBase
