#include "Platform/Dispatch/Clock.hpp"

#include "Platform/Dispatch/Detail/Scheduler.hpp"

namespace Dispatch {

DispatchTime Clock::now() { return Detail::Scheduler::shared().now(); }

bool Clock::isManual() { return Detail::Scheduler::shared().isManual(); }

} // namespace Dispatch
