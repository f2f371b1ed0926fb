/*
 * Keeps a count under a mutex, with signal() raising it and wait() blocking through waitUntil(),
 * so timeouts follow the dispatch clock, real or manual.
 */
#include "Platform/Dispatch/DispatchSemaphore.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/WaitUntil.hpp"

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace Dispatch {

struct DispatchSemaphore::State {
    std::mutex mutex;
    std::condition_variable available;
    int64_t value = 0;
    size_t waiting = 0;
};

DispatchSemaphore::DispatchSemaphore(int64_t value) : state_(std::make_shared<State>()) {
    if (value < 0) Base::fatalError("DispatchSemaphore needs a starting value of 0 or more");
    state_->value = value;
}

bool DispatchSemaphore::signal() const {
    std::lock_guard lock(state_->mutex);
    ++state_->value;
    if (state_->waiting == 0) return false;
    state_->available.notify_one();
    return true;
}

DispatchTimeoutResult DispatchSemaphore::wait(DispatchTime deadline) const {
    State& state = *state_;
    std::unique_lock lock(state.mutex);
    // Counted before waitUntil() can release the lock, so signal() knows that a notify is needed.
    ++state.waiting;
    // The value is tested before the deadline: with a deadline already past, a value of 1 still
    // gives success, while 0 gives timedOut and leaves the value alone.
    const bool taken = detail::waitUntil(lock, state.available, deadline, [&] { return state.value > 0; });
    --state.waiting;
    if (!taken) return DispatchTimeoutResult::timedOut;
    --state.value;
    return DispatchTimeoutResult::success;
}

} // namespace Dispatch
