#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <memory>
#include <vector>

namespace Foundation {
class NotificationCenter;
class NotificationObserver;
} // namespace Foundation

namespace TesselAppBase {

class NetworkActivityIndicatorDisplayable;

namespace detail {
struct NetworkActivityCount;
}

// Follows the API client's show and dismiss notifications, which may come from any thread: the
// indicator turns on when the first request starts and off when the last one ends. Each flip of
// the decision submits one task to the update queue, which applies the decision as it stands
// when the task runs; the displayable is written only there. An unmatched dismissal is ignored.
// Releasing the controller ends its observation and leaves the indicator as it is.
class NetworkActivityIndicatorController {
public:
    NetworkActivityIndicatorController(std::shared_ptr<NetworkActivityIndicatorDisplayable> displayable,
                                       std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
                                       Dispatch::DispatchQueue updateQueue);
    ~NetworkActivityIndicatorController();
    NetworkActivityIndicatorController(const NetworkActivityIndicatorController&) = delete;
    NetworkActivityIndicatorController& operator=(const NetworkActivityIndicatorController&) = delete;

    const std::shared_ptr<NetworkActivityIndicatorDisplayable>& networkActivityIndicatorDisplayable() const;
    const std::shared_ptr<Foundation::NotificationCenter>& notificationCenter() const { return notificationCenter_; }
    const Dispatch::DispatchQueue& updateQueue() const;

private:
    // The count, the decision and what the update tasks need; a task holds it until it has run.
    const std::shared_ptr<detail::NetworkActivityCount> count_;
    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    std::vector<std::shared_ptr<Foundation::NotificationObserver>> tokens_;
};

} // namespace TesselAppBase
