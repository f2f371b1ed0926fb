#pragma once

#include <functional>

namespace TesselAppBase {

// Decides whether and when an action runs: filters debounce, skip or count events. Owned by
// std::shared_ptr; called from one thread.
class EventFilter {
public:
    virtual ~EventFilter() = default;
    EventFilter(const EventFilter&) = delete;
    EventFilter& operator=(const EventFilter&) = delete;

    virtual void handle(std::function<void()> action) = 0;
    // Forgets pending or counted events.
    virtual void reset() = 0;

protected:
    EventFilter() = default;
};

} // namespace TesselAppBase
