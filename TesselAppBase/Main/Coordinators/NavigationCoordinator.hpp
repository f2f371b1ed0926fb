#pragma once

#include "TesselAppBase/Main/AppContext/AppResponderForwarding.hpp"
#include "TesselAppBase/Main/Coordinators/ViewCoordinatorInteruptable.hpp"
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"

#include <memory>
#include <vector>

namespace TesselAppBase {

// The base of the host's flow coordinators that own a navigation stack (a tab's, a modal flow's):
// the first time its view loads with an empty stack it fills the stack with the subclass's
// initial screens, it passes every app-wide action up the responder chain, and it says whether
// its flow may be interrupted. Made with UIKit::make<T>().
class NavigationCoordinator : public NavigationController,
                              public AppResponderForwarding,
                              public ViewCoordinatorInteruptable {
public:
    NavigationCoordinator() = default;

    // The screens that start the flow, root first; none by default.
    virtual std::vector<std::shared_ptr<UIKit::UIViewController>> instantiateInitialViewControllers() { return {}; }
    bool isInterruptable() const override { return true; }

    // An override calls the base.
    void viewDidLoad() override;
};

} // namespace TesselAppBase
