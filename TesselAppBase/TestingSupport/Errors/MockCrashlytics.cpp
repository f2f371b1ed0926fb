/*
 * Defines the crash reporter double's defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Errors/MockCrashlytics.hpp"

namespace TesselAppBase {

MockCrashlytics::MockCrashlytics() = default;
MockCrashlytics::~MockCrashlytics() = default;

} // namespace TesselAppBase
