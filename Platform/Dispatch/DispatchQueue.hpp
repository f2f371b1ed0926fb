#pragma once

#include "Platform/Dispatch/DispatchTime.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Dispatch {

class DispatchGroup;
class DispatchWorkItem;

namespace detail {
class QueueCore;
class Scheduler;
struct Job;
} // namespace detail

// A handle to a queue; copies are cheap and name the same queue (equality is identity).
//
// - DispatchQueue(label): a serial queue. Its work runs in posting order on a thread of its own,
//   started with the first work; the thread ends when the last handle is gone and the pending
//   work (asyncAfter work included) has run.
// - main(): run by the process's initial thread through Dispatch::MainQueue.
// - global(): a concurrent pool.
//
// Work must not throw: an exception leaving async work stops the process. sync() passes the
// value or the exception of its work back to the caller.
class DispatchQueue {
public:
    explicit DispatchQueue(std::string label);

    static const DispatchQueue& main();
    static const DispatchQueue& global();

    const std::string& label() const;

    // True while the calling thread runs work of this queue, also through a chain of sync calls;
    // for the main queue, also anywhere on the main thread.
    bool isCurrent() const;

    void async(std::function<void()> work) const;
    void async(std::shared_ptr<DispatchWorkItem> workItem) const;

    // Hands the work to the queue once the dispatch clock reaches the deadline.
    void asyncAfter(DispatchTime deadline, std::function<void()> work) const;
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> workItem) const;

    // Runs the work on this queue, waits for it and returns its value. Calling it from work that
    // this queue is running (directly or through other syncs) would deadlock and stops the
    // process instead. On the global queue the work runs on the calling thread.
    template <class Work>
    std::invoke_result_t<Work&> sync(Work&& work) const;

    friend bool operator==(const DispatchQueue& left, const DispatchQueue& right) {
        return left.core_ == right.core_;
    }

private:
    friend class DispatchGroup;
    friend class detail::Scheduler;

    explicit DispatchQueue(std::shared_ptr<detail::QueueCore> core);
    void enqueue(detail::Job job) const;
    // Runs invoke(context) as work of this queue and blocks until it has; rethrows its exception.
    void syncInvoke(void (*invoke)(void*), void* context) const;

    std::shared_ptr<detail::QueueCore> core_;
};

template <class Work>
std::invoke_result_t<Work&> DispatchQueue::sync(Work&& work) const {
    using Result = std::invoke_result_t<Work&>;
    using Callable = std::remove_reference_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        Callable* callable = std::addressof(work);
        syncInvoke([](void* context) { std::invoke(**static_cast<Callable**>(context)); }, &callable);
    } else {
        using Stored = std::conditional_t<std::is_reference_v<Result>, std::remove_reference_t<Result>*, Result>;
        struct Call {
            Callable* callable;
            std::optional<Stored> result;
        } call{std::addressof(work), std::nullopt};
        syncInvoke(
            [](void* context) {
                auto& self = *static_cast<Call*>(context);
                if constexpr (std::is_reference_v<Result>) {
                    self.result.emplace(std::addressof(std::invoke(*self.callable)));
                } else {
                    self.result.emplace(std::invoke(*self.callable));
                }
            },
            &call);
        if constexpr (std::is_reference_v<Result>) {
            return static_cast<Result>(**call.result);
        } else {
            return std::move(*call.result);
        }
    }
}

} // namespace Dispatch
