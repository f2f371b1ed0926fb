/*
 * Lets code that holds a container reach the controller inside it without knowing the container's
 * concrete type.
 */
#pragma once

#include <memory>

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

// The controller a container shows.
class ViewControllerContainment {
public:
    virtual ~ViewControllerContainment() = default;

    virtual std::shared_ptr<UIKit::UIViewController> containedViewController() const = 0;

protected:
    // Protected, so copying is left to derived classes and cannot slice one through this
    // interface.
    ViewControllerContainment() = default;
    ViewControllerContainment(const ViewControllerContainment&) = default;
    ViewControllerContainment& operator=(const ViewControllerContainment&) = default;
};

} // namespace TesselAppBase
