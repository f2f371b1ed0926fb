/*
 * Compiles the defaulted constructor and destructor here, so that the header only declares them.
 */
#include "TesselAppBase/TestingSupport/Services/CooksnapReminderService/MockCooksnapReminderService.hpp"

namespace TesselAppBase {

MockCooksnapReminderService::MockCooksnapReminderService() = default;
MockCooksnapReminderService::~MockCooksnapReminderService() = default;

} // namespace TesselAppBase
