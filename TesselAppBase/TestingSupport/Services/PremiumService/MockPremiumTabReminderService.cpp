/*
 * Defaults the constructor and destructor here, so both compile in this one translation unit.
 */
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumTabReminderService.hpp"

namespace TesselAppBase {

MockPremiumTabReminderService::MockPremiumTabReminderService() = default;
MockPremiumTabReminderService::~MockPremiumTabReminderService() = default;

} // namespace TesselAppBase
