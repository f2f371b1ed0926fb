#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TesselAppBase/Main/Utilities/EventFilters/EventFilter.hpp"

#include <memory>

namespace Dispatch {
class DispatchWorkItem;
}

namespace TesselAppBase {

// Runs only the last action of a burst whose gaps are shorter than the delay, `delay` seconds
// after it, on the queue; never synchronously. Takes no lock: handle() and reset() come from one
// thread. Releasing the filter leaves an action already scheduled in place.
class DebounceEventFilter final : public EventFilter {
public:
    explicit DebounceEventFilter(double delay, Dispatch::DispatchQueue queue = Dispatch::DispatchQueue::main());

    void handle(std::function<void()> action) override;
    void reset() override;

    double delay() const { return delay_; }
    const Dispatch::DispatchQueue& queue() const { return queue_; }

private:
    double delay_;
    Dispatch::DispatchQueue queue_;
    std::shared_ptr<Dispatch::DispatchWorkItem> job_;
};

} // namespace TesselAppBase
