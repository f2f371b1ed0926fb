#pragma once

#include "Outside/Storehold/HandlerToken.hpp"

#include <memory>
#include <mutex>

namespace Foundation {
class NotificationCenter;
class NotificationObserver;
} // namespace Foundation

namespace TesselAppBase {

class EventFilter;
class NotificationHandlerTokenDelegate;

// The accessibility service's token for one block observer. invalidate() asks the service to
// remove the registration and drops the event filter (an action it already scheduled still
// runs). The token removes the registration itself when the service is gone, and it also ends
// the observation when released, so no handler outlives every handle to it.
class NotificationHandlerToken final : public Storehold::HandlerToken {
public:
    NotificationHandlerToken(std::shared_ptr<Foundation::NotificationObserver> observer,
                             std::weak_ptr<Foundation::NotificationCenter> notificationCenter,
                             std::weak_ptr<NotificationHandlerTokenDelegate> delegate,
                             std::shared_ptr<EventFilter> eventFilter);
    ~NotificationHandlerToken() override;

    void invalidate() override;

    const std::shared_ptr<Foundation::NotificationObserver>& observer() const { return observer_; }
    // Null once the token is invalidated.
    std::shared_ptr<EventFilter> eventFilter() const;

private:
    const std::shared_ptr<Foundation::NotificationObserver> observer_;
    const std::weak_ptr<Foundation::NotificationCenter> notificationCenter_;
    const std::weak_ptr<NotificationHandlerTokenDelegate> delegate_;
    mutable std::mutex mutex_;
    std::shared_ptr<EventFilter> eventFilter_;
};

} // namespace TesselAppBase
