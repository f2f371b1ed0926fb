#pragma once

#include "Outside/Storehold/HandlerToken.hpp"

#include <atomic>
#include <memory>

namespace Foundation {
class NotificationCenter;
class NotificationObserver;
} // namespace Foundation

namespace TesselAppBase {

// The handle services return for a block observer of a notification centre: invalidate(), or
// releasing the token, removes the registration. Later calls do nothing; any thread.
class NotificationObserverToken final : public Storehold::HandlerToken {
public:
    NotificationObserverToken(std::shared_ptr<Foundation::NotificationObserver> observer,
                              std::shared_ptr<Foundation::NotificationCenter> notificationCenter);
    ~NotificationObserverToken() override;

    void invalidate() override;

    const std::shared_ptr<Foundation::NotificationObserver>& observer() const { return observer_; }
    const std::shared_ptr<Foundation::NotificationCenter>& notificationCenter() const { return notificationCenter_; }

private:
    const std::shared_ptr<Foundation::NotificationObserver> observer_;
    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    std::atomic<bool> invalidated_{false};
};

} // namespace TesselAppBase
