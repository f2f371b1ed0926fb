#pragma once

#include "Platform/Dispatch/Detail/JobQueue.hpp"
#include "Platform/Dispatch/Detail/QueueCore.hpp"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace Dispatch::detail {

// The main queue: work waits here until the process's initial thread drives the queue.
class MainQueueCore final : public QueueCore {
public:
    MainQueueCore() : QueueCore(Kind::main, "main") {}

    static MainQueueCore& shared();

    void enqueue(Job job) override;

    void run();
    void stop();
    size_t drain();
    bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds);

private:
    // Takes the next job, waiting for one until `deadline`; false when none came.
    template <class Deadline>
    bool next(Job& job, const Deadline& deadline);
    bool tryNext(Job& job);
    void runOne(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    JobQueue jobs_;
    bool stopRequested_ = false;
    size_t waiting_ = 0;
};

} // namespace Dispatch::detail
