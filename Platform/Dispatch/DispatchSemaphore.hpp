#pragma once

#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeoutResult.hpp"

#include <cstdint>
#include <memory>

namespace Dispatch {

// A counting semaphore, shared by every copy of the handle.
class DispatchSemaphore {
public:
    // A value below zero stops the process.
    explicit DispatchSemaphore(int64_t value);

    // Adds one; returns whether a waiting thread was woken.
    bool signal() const;
    // Takes one, waiting until there is one or the deadline passes.
    DispatchTimeoutResult wait(DispatchTime deadline = DispatchTime::distantFuture()) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Dispatch
