/*
 * Ties a block observer's registration to the token's lifetime, with an atomic flag that lets the
 * removal through at most once.
 */
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationObserverToken.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

namespace TesselAppBase {

NotificationObserverToken::NotificationObserverToken(std::shared_ptr<Foundation::NotificationObserver> observer,
                                                     std::shared_ptr<Foundation::NotificationCenter> notificationCenter)
    : observer_(std::move(observer)), notificationCenter_(std::move(notificationCenter)) {}

NotificationObserverToken::~NotificationObserverToken() { invalidate(); }

void NotificationObserverToken::invalidate() {
    // Of several concurrent callers one sees false and goes on; the others return at once, perhaps
    // before the removal has finished.
    if (invalidated_.exchange(true, std::memory_order_acq_rel)) return;
    if (notificationCenter_) notificationCenter_->removeObserver(observer_);
}

} // namespace TesselAppBase
