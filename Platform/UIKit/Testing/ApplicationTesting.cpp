/*
 * Passes a test's changes on to the shared UIApplication through one accessor struct, which
 * gathers the calls that move the state, set the text size and replace the URL opener. The
 * functions look the application up on each call and keep no state of their own. Resetting takes
 * the same three paths, then sets the badge and the network indicator directly.
 */
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"

#include "Platform/UIKit/Application/ApplicationURLOpener.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"

namespace UIKit::detail {

struct ApplicationTestingAccess {
    static void moveState(UIApplication& application, UIApplicationState state) { application.moveState(state); }
    static void setCategory(UIApplication& application, UIContentSizeCategory category) {
        application.setPreferredContentSizeCategory(category);
    }
    static void setOpener(UIApplication& application, std::shared_ptr<ApplicationURLOpener> opener) {
        application.setURLOpener(std::move(opener));
    }
};

} // namespace UIKit::detail

namespace UIKit::Testing {

using Access = detail::ApplicationTestingAccess;

void setApplicationState(UIApplicationState state) { Access::moveState(*UIApplication::shared(), state); }

void setPreferredContentSizeCategory(UIContentSizeCategory category) {
    Access::setCategory(*UIApplication::shared(), category);
}

void setURLOpener(std::shared_ptr<ApplicationURLOpener> opener) {
    Access::setOpener(*UIApplication::shared(), std::move(opener));
}

void resetApplication() {
    UIApplication& application = *UIApplication::shared();
    // The state moves first, so code that runs during the move still meets the text size, opener
    // and badge that the test left.
    Access::moveState(application, UIApplicationState::active);
    Access::setCategory(application, UIContentSizeCategory::large);
    Access::setOpener(application, nullptr);
    application.setApplicationIconBadgeNumber(0);
    application.setNetworkActivityIndicatorVisible(false);
}

} // namespace UIKit::Testing
