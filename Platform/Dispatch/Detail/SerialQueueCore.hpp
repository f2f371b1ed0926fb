#pragma once

#include "Platform/Dispatch/Detail/JobQueue.hpp"
#include "Platform/Dispatch/Detail/QueueCore.hpp"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace Dispatch::detail {

// A serial queue: one thread, started with the first work, runs the work in posting order. The
// thread ends once no handle is left and the pending work has run.
class SerialQueueCore final : public QueueCore, public std::enable_shared_from_this<SerialQueueCore> {
public:
    explicit SerialQueueCore(std::string label) : QueueCore(Kind::serial, std::move(label)) {}

    void enqueue(Job job) override;
    // The last handle is gone: nothing new can arrive.
    void handlesGone();

    // Worker threads alive in the process, for tests that check threads end.
    static size_t liveThreads();
    static bool waitForLiveThreadsAtMost(size_t count, double timeoutSeconds);

private:
    void workLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    JobQueue jobs_;
    bool threadRunning_ = false;
    bool workerWaiting_ = false;
    bool handlesGone_ = false;
};

} // namespace Dispatch::detail
