/*
 * Ends one notification registration through whichever weakly held party is still alive, and lets
 * go of the filter. Explicit invalidation and destruction take the same path, so a token
 * invalidated by hand asks for removal of the same observer again when it is destroyed.
 */
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationHandlerToken.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationHandlerTokenDelegate.hpp"
#include "TesselAppBase/Main/Utilities/EventFilters/EventFilter.hpp"

namespace TesselAppBase {

NotificationHandlerToken::NotificationHandlerToken(std::shared_ptr<Foundation::NotificationObserver> observer,
                                                   std::weak_ptr<Foundation::NotificationCenter> notificationCenter,
                                                   std::weak_ptr<NotificationHandlerTokenDelegate> delegate,
                                                   std::shared_ptr<EventFilter> eventFilter)
    : observer_(std::move(observer)),
      notificationCenter_(std::move(notificationCenter)),
      delegate_(std::move(delegate)),
      eventFilter_(std::move(eventFilter)) {}

NotificationHandlerToken::~NotificationHandlerToken() { invalidate(); }

void NotificationHandlerToken::invalidate() {
    if (auto delegate = delegate_.lock()) {
        delegate->invalidate(*this);
    } else if (auto center = notificationCenter_.lock()) {
        center->removeObserver(observer_);
    }
    // Dropped without a reset: an action already scheduled still runs once.
    std::shared_ptr<EventFilter> dropped;
    {
        // The mutex guards the filter pointer alone. Swapping into a local declared outside this
        // block means that, if this was the last owner, the filter is destroyed after the lock is
        // released.
        std::lock_guard lock(mutex_);
        dropped.swap(eventFilter_);
    }
}

std::shared_ptr<EventFilter> NotificationHandlerToken::eventFilter() const {
    std::lock_guard lock(mutex_);
    return eventFilter_;
}

} // namespace TesselAppBase
