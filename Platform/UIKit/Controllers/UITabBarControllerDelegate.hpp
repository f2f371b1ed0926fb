#pragma once

namespace UIKit {

class UITabBarController;
class UIViewController;

// Asked and told about a person's taps on the tabs; never about a selection made in code.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;

    // False keeps the current tab.
    virtual bool tabBarControllerShouldSelect(UITabBarController& tabBarController, UIViewController& viewController) {
        (void)tabBarController;
        (void)viewController;
        return true;
    }
    // After the tapped tab is shown (also when it was the selected one already).
    virtual void tabBarControllerDidSelect(UITabBarController& tabBarController, UIViewController& viewController) {
        (void)tabBarController;
        (void)viewController;
    }
};

} // namespace UIKit
