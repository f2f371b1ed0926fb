/*
 * Gives the admin tools mock its defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Session/MockAdminToolsDataStore.hpp"

namespace TesselAppBase {

MockAdminToolsDataStore::MockAdminToolsDataStore() = default;
MockAdminToolsDataStore::~MockAdminToolsDataStore() = default;

} // namespace TesselAppBase
