#pragma once

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

// The host's screen tracker: hears every screen that is about to appear.
class ScreenTracking {
public:
    virtual ~ScreenTracking() = default;

    virtual void trackScreen(UIKit::UIViewController& viewController) = 0;

protected:
    ScreenTracking() = default;
    ScreenTracking(const ScreenTracking&) = default;
    ScreenTracking& operator=(const ScreenTracking&) = default;
};

} // namespace TesselAppBase
