#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <source_location>

namespace Dispatch {

// Stops the process, naming the queue, unless the caller runs on it (DispatchQueue::isCurrent()).
void dispatchPrecondition(const DispatchQueue& queue,
                          std::source_location location = std::source_location::current());

} // namespace Dispatch
