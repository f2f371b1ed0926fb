/*
 * Ties a screen's lifecycle to two outside parties: loading the view subscribes to application
 * state notifications, and each appearance hands the controller to the tracker. The hooks are
 * registered as pointers to virtual members, so a subclass override receives the call.
 */
#include "TesselAppBase/Main/Views/BaseViewController.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "TesselAppBase/Main/Views/ScreenTrackerProvider.hpp"
#include "TesselAppBase/Main/Views/ScreenTracking.hpp"

#include <utility>

namespace TesselAppBase {

BaseViewController::BaseViewController(std::shared_ptr<ScreenTrackerProvider> baseContext)
    : baseContext_(std::move(baseContext)) {}

// The controller must already be owned by a shared_ptr here, because shared_from_this() needs an
// owner.
void BaseViewController::viewDidLoad() {
    UIKit::UIViewController::viewDidLoad();
    // Selector observers are held weakly and go away with the controller.
    const auto self = std::static_pointer_cast<BaseViewController>(shared_from_this());
    const auto& center = Foundation::NotificationCenter::default_();
    center->addObserver(self, &BaseViewController::applicationDidBecomeActive,
                        UIKit::UIApplication::didBecomeActiveNotification());
    center->addObserver(self, &BaseViewController::applicationWillResignActive,
                        UIKit::UIApplication::willResignActiveNotification());
}

void BaseViewController::viewWillAppear(bool animated) {
    UIKit::UIViewController::viewWillAppear(animated);
    // The tracker is asked for on each appearance rather than stored, and a null one skips the
    // report. The context itself must not be null.
    if (const std::shared_ptr<ScreenTracking> tracker = baseContext_->screenTracker()) tracker->trackScreen(*this);
}

} // namespace TesselAppBase
