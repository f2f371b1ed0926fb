#pragma once

#include "Platform/Dispatch/DispatchTime.hpp"

#include <cstddef>

namespace Dispatch::Testing {

// While alive, the dispatch clock is manual: DispatchTime::now() stands still, starting at the
// real time of installation, until advance() moves it. asyncAfter work waits until an advance
// reaches its deadline, and timed waits end only when an advance passes their deadline. One at a
// time; work still waiting when the clock goes is dropped, and timed waits then end as timed out.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    DispatchTime now() const;

    // Moves time forward and hands every asyncAfter work that became due to its queue, in
    // deadline order (posting order among equal deadlines), before returning. The work then runs
    // when its queue gets to it: a test drains the main queue, or waits for other queues.
    void advance(double seconds);

    // asyncAfter work still waiting for its deadline.
    size_t scheduledCount() const;
};

} // namespace Dispatch::Testing
