/*
 * Returns at once when isCurrent() holds; otherwise passes on the caller's location, not this
 * function's own.
 */
#include "Platform/Dispatch/DispatchPrecondition.hpp"

#include "Platform/Base/Assertions.hpp"

namespace Dispatch {

void dispatchPrecondition(const DispatchQueue& queue, std::source_location location) {
    if (queue.isCurrent()) return;
    Base::fatalError("dispatchPrecondition failed: not on queue '" + queue.label() + "'", location);
}

} // namespace Dispatch
