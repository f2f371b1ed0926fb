#pragma once

#include "Platform/UIKit/Controllers/UINavigationControllerOperation.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"

#include <memory>

namespace UIKit {
class UIViewController;
class UIViewControllerAnimatedTransitioning;
} // namespace UIKit

namespace TesselAppBase {

// What a screen asks of the navigation controller while it is on top: the bar's background style
// and tint, whether the bar follows it automatically when it is shown, whether the swipe back may
// begin, and custom transition animators. Mixed into a UIKit::UIViewController, which the
// navigation controller finds with dynamic_cast; a controller without it gets these defaults.
// After a change a screen calls setNeedsNavigationBarAppearanceUpdate().
class NavigationPreferences {
public:
    virtual ~NavigationPreferences() = default;

    virtual NavigationBarBackgroundViewStyle preferredNavigationBarBackgroundStyle() const {
        return NavigationBarBackgroundViewStyle::opaque;
    }
    // None: the style's tint.
    virtual UIKit::UIColorRef preferredNavigationBarTintColor() const { return nullptr; }
    virtual bool disablesAutomaticNavigationBarAppearanceUpdate() const { return false; }
    virtual bool prefersInteractivePopGestureRecognizerEnabled() const { return true; }
    // controllerForAnimation(to:with:), asked of the screen being left; none for the platform's.
    virtual std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
        const std::shared_ptr<UIKit::UIViewController>& to, UIKit::UINavigationControllerOperation operation) {
        (void)to;
        (void)operation;
        return nullptr;
    }
    // controllerForAnimation(from:with:), asked of the screen being shown when the other had none.
    virtual std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
        const std::shared_ptr<UIKit::UIViewController>& from, UIKit::UINavigationControllerOperation operation) {
        (void)from;
        (void)operation;
        return nullptr;
    }

protected:
    NavigationPreferences() = default;
    NavigationPreferences(const NavigationPreferences&) = default;
    NavigationPreferences& operator=(const NavigationPreferences&) = default;
};

// A controller's preferences: its own when it adopts NavigationPreferences, else the defaults.
// A style outside the four known raw values reads as opaque.
NavigationBarBackgroundViewStyle preferredNavigationBarBackgroundStyle(const UIKit::UIViewController& controller);
UIKit::UIColorRef preferredNavigationBarTintColor(const UIKit::UIViewController& controller);
bool disablesAutomaticNavigationBarAppearanceUpdate(const UIKit::UIViewController& controller);
bool prefersInteractivePopGestureRecognizerEnabled(const UIKit::UIViewController& controller);
std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
    UIKit::UIViewController& controller, const std::shared_ptr<UIKit::UIViewController>& to,
    UIKit::UINavigationControllerOperation operation);
std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
    UIKit::UIViewController& controller, const std::shared_ptr<UIKit::UIViewController>& from,
    UIKit::UINavigationControllerOperation operation);

} // namespace TesselAppBase
