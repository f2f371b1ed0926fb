#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <functional>

namespace Dispatch::detail {

// Work to post to a queue once something has finished (a group emptied, a work item ran).
struct PendingNotification {
    DispatchQueue queue;
    std::function<void()> work;
};

} // namespace Dispatch::detail
