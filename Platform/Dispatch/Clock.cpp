/*
 * Forwards both questions to the shared scheduler, so time and mode come from one source.
 */
#include "Platform/Dispatch/Clock.hpp"

#include "Platform/Dispatch/Detail/Scheduler.hpp"

namespace Dispatch {

DispatchTime Clock::now() { return detail::Scheduler::shared().now(); }

bool Clock::isManual() { return detail::Scheduler::shared().isManual(); }

} // namespace Dispatch
