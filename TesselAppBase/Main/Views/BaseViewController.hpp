#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <memory>

namespace TesselAppBase {

class ScreenTrackerProvider;

// The base of the host's screens: each appearance (viewWillAppear) is reported to the screen
// tracker, and once the view has loaded the screen hears the application becoming active and
// resigning active. The observation ends with the controller. Made with UIKit::make<T>(context).
class BaseViewController : public UIKit::UIViewController {
public:
    explicit BaseViewController(std::shared_ptr<ScreenTrackerProvider> baseContext);

    // Both do nothing; subclasses override them.
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillResignActive() {}

    // An override calls the base.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    const std::shared_ptr<ScreenTrackerProvider> baseContext_;
};

} // namespace TesselAppBase
