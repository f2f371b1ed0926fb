#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeoutResult.hpp"

#include <functional>
#include <memory>

namespace Dispatch {

namespace detail {
class GroupState;
}

// A count of unfinished work, shared by every copy of the handle. enter() and leave() may come
// from any thread; a leave() without a matching enter() stops the process. Notifications run
// once the count falls to zero, each posted to its queue in the order they were asked for; asked
// for while the count is zero, a notification is still posted, never run inside notify().
class DispatchGroup {
public:
    DispatchGroup();

    void enter() const;
    void leave() const;

    // Enters, and leaves once the work has run on the queue.
    void async(const DispatchQueue& queue, std::function<void()> work) const;
    void notify(const DispatchQueue& queue, std::function<void()> work) const;
    DispatchTimeoutResult wait(DispatchTime deadline = DispatchTime::distantFuture()) const;

    friend bool operator==(const DispatchGroup& left, const DispatchGroup& right) {
        return left.state_ == right.state_;
    }

private:
    std::shared_ptr<detail::GroupState> state_;
};

} // namespace Dispatch
