#pragma once

#include "Platform/Dispatch/Detail/JobQueue.hpp"
#include "Platform/Dispatch/Detail/QueueCore.hpp"

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace Dispatch::detail {

// The concurrent pool behind DispatchQueue::global(). Workers start on demand, when work arrives
// and every worker is busy, up to a limit; they live as long as the process.
class GlobalQueueCore final : public QueueCore {
public:
    GlobalQueueCore();

    void enqueue(Job job) override;

private:
    void workLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    JobQueue jobs_;
    size_t workers_ = 0;
    size_t idle_ = 0;    // workers waiting for work
    size_t wakeups_ = 0; // idle workers already called on, so each new job gets its own worker
    size_t maxWorkers_;
};

} // namespace Dispatch::detail
