/*
 * Compiles the defaulted constructor and destructor here; the header holds the behaviour.
 */
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumPerksService.hpp"

namespace TesselAppBase {

MockPremiumPerksService::MockPremiumPerksService() = default;
MockPremiumPerksService::~MockPremiumPerksService() = default;

} // namespace TesselAppBase
