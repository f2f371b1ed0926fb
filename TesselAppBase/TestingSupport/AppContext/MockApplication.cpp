/*
 * Holds the test double's behaviour beyond plain accessors: a state change that may post a
 * notification, fixed answers, and a record of the last opened URL.
 */
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace TesselAppBase {

MockApplication::MockApplication() = default;
MockApplication::~MockApplication() = default;

// Storing first lets an observer that reads applicationState() during the post see active. The
// double starts out active, so a test must set another state before setting active posts anything.
void MockApplication::setApplicationState(UIKit::UIApplicationState state) {
    const UIKit::UIApplicationState previous = applicationState_;
    applicationState_ = state;
    if (state != previous && state == UIKit::UIApplicationState::active) {
        Foundation::NotificationCenter::default_()->post(UIKit::UIApplication::didBecomeActiveNotification());
    }
}

bool MockApplication::sendAction(const UIKit::Selector&, UIKit::UIResponder*, UIKit::UIResponder*, const UIKit::UIEvent*) {
    return false;
}

bool MockApplication::canOpenURL(const Foundation::URL&) const { return canOpenURL_; }

void MockApplication::open(const Foundation::URL& url, const UIKit::UIApplicationOpenExternalURLOptions& options,
                           OpenCompletion) {
    // The pair holds its own copies, so a test can read it after the caller's arguments are gone.
    openUrlWithOptions_ = OpenURLWithOptions{url, options};
}

} // namespace TesselAppBase
