/*
 * Compiles the defaulted constructor and destructor here; the behaviour is in the header.
 */
#include "TesselAppBase/TestingSupport/Services/CooksnapService/MockCooksnapService.hpp"

namespace TesselAppBase {

MockCooksnapService::MockCooksnapService() = default;
MockCooksnapService::~MockCooksnapService() = default;

} // namespace TesselAppBase
