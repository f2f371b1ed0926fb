#include "Platform/Dispatch/Detail/GlobalQueueCore.hpp"

#include "Platform/Base/Assertions.hpp"

#include <algorithm>
#include <system_error>
#include <thread>

namespace Dispatch::detail {

GlobalQueueCore::GlobalQueueCore()
    : QueueCore(Kind::concurrent, "global"),
      // Work may block on other work (a group, a semaphore): allow more threads than cores.
      maxWorkers_(std::max<size_t>(8, 2 * std::thread::hardware_concurrency())) {}

void GlobalQueueCore::enqueue(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
    if (idle_ > wakeups_) {
        ++wakeups_;
        wake_.notify_one();
        return;
    }
    if (workers_ >= maxWorkers_) return;
    ++workers_;
    try {
        // The pool is never destroyed, so `this` stays valid for the thread.
        std::thread([this] { workLoop(); }).detach();
    } catch (const std::system_error& error) {
        --workers_;
        if (workers_ == 0) Base::fatalError(std::string("cannot start a thread of the global queue: ") + error.what());
    }
}

void GlobalQueueCore::workLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        while (jobs_.empty()) {
            ++idle_;
            wake_.wait(lock, [this] { return wakeups_ > 0; });
            --wakeups_;
            --idle_;
        }
        Job job = jobs_.pop();
        lock.unlock();
        job.run(*this);
        job = Job{};
        lock.lock();
    }
}

} // namespace Dispatch::detail
