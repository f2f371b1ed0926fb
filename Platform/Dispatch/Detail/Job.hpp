#pragma once

#include <functional>
#include <memory>

namespace Dispatch {
class DispatchWorkItem;
}

namespace Dispatch::detail {

class GroupState;
class QueueCore;
struct ExecutionContext;

// Work waiting on a queue. Work items and groups ride along as fields, so posting
// allocates nothing beyond the std::function itself.
struct Job {
    std::function<void()> work;
    std::shared_ptr<DispatchWorkItem> item;       // run through the item instead of `work`
    std::shared_ptr<GroupState> group;            // left once the work has run
    const ExecutionContext* syncCaller = nullptr; // the blocked caller of a sync

    // Runs the job as work of `queue` on the calling thread.
    void run(const QueueCore& queue);
};

} // namespace Dispatch::detail
