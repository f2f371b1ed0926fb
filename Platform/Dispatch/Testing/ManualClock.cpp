/*
 * Ties the manual clock's lifetime to the shared scheduler: construction installs it, destruction
 * removes it, and the other calls are forwarded, so the object itself holds no state.
 */
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include "Platform/Dispatch/Detail/Scheduler.hpp"

namespace Dispatch::Testing {

ManualClock::ManualClock() { detail::Scheduler::shared().installManualClock(); }

ManualClock::~ManualClock() { detail::Scheduler::shared().removeManualClock(); }

DispatchTime ManualClock::now() const { return detail::Scheduler::shared().now(); }

void ManualClock::advance(double seconds) { detail::Scheduler::shared().advanceManualClock(seconds); }

size_t ManualClock::scheduledCount() const { return detail::Scheduler::shared().manualScheduledCount(); }

} // namespace Dispatch::Testing
