#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include "Platform/Dispatch/Detail/Scheduler.hpp"

namespace Dispatch::Testing {

ManualClock::ManualClock() { Detail::Scheduler::shared().installManualClock(); }

ManualClock::~ManualClock() { Detail::Scheduler::shared().removeManualClock(); }

DispatchTime ManualClock::now() const { return Detail::Scheduler::shared().now(); }

void ManualClock::advance(double seconds) { Detail::Scheduler::shared().advanceManualClock(seconds); }

size_t ManualClock::scheduledCount() const { return Detail::Scheduler::shared().manualScheduledCount(); }

} // namespace Dispatch::Testing
