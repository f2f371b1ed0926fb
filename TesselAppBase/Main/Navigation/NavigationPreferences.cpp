/*
 * Answers what a controller prefers for the navigation bar, the swipe back and the transition
 * animator, whatever class the controller has. Each free function looks for the
 * NavigationPreferences mixin with a cast at run time and forwards to it, or gives the default
 * itself when the cast yields null. Nothing is stored here, so an override is consulted again on
 * each call.
 */
#include "TesselAppBase/Main/Navigation/NavigationPreferences.hpp"

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"

namespace TesselAppBase {

namespace detail {

// The mixin sits beside the controller in the complete object: a cross-cast.
const NavigationPreferences* preferencesOf(const UIKit::UIViewController& controller) {
    return dynamic_cast<const NavigationPreferences*>(&controller);
}

// The mutable form serves the two animator questions, whose methods are not const.
NavigationPreferences* preferencesOf(UIKit::UIViewController& controller) {
    return dynamic_cast<NavigationPreferences*>(&controller);
}

} // namespace detail

NavigationBarBackgroundViewStyle preferredNavigationBarBackgroundStyle(const UIKit::UIViewController& controller) {
    const auto* preferences = detail::preferencesOf(controller);
    if (!preferences) return NavigationBarBackgroundViewStyle::opaque;
    const NavigationBarBackgroundViewStyle style = preferences->preferredNavigationBarBackgroundStyle();
    // The round trip through the raw value turns a style made from an unknown number into opaque
    // before a caller sees it.
    return NavigationBarBackgroundViewStyle::fromRawValue(style.rawValue()).value_or(NavigationBarBackgroundViewStyle::opaque);
}

UIKit::UIColorRef preferredNavigationBarTintColor(const UIKit::UIViewController& controller) {
    const auto* preferences = detail::preferencesOf(controller);
    // Null stands for two cases a caller cannot tell apart: no mixin, or a mixin that names no
    // tint.
    return preferences ? preferences->preferredNavigationBarTintColor() : nullptr;
}

bool disablesAutomaticNavigationBarAppearanceUpdate(const UIKit::UIViewController& controller) {
    const auto* preferences = detail::preferencesOf(controller);
    return preferences && preferences->disablesAutomaticNavigationBarAppearanceUpdate();
}

bool prefersInteractivePopGestureRecognizerEnabled(const UIKit::UIViewController& controller) {
    const auto* preferences = detail::preferencesOf(controller);
    // A missing mixin means yes here but no in the function above; both repeat the defaults of the
    // base class and have to change together with them.
    return !preferences || preferences->prefersInteractivePopGestureRecognizerEnabled();
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
    UIKit::UIViewController& controller, const std::shared_ptr<UIKit::UIViewController>& to,
    UIKit::UINavigationControllerOperation operation) {
    auto* preferences = detail::preferencesOf(controller);
    return preferences ? preferences->controllerForAnimationTo(to, operation) : nullptr;
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
    UIKit::UIViewController& controller, const std::shared_ptr<UIKit::UIViewController>& from,
    UIKit::UINavigationControllerOperation operation) {
    auto* preferences = detail::preferencesOf(controller);
    return preferences ? preferences->controllerForAnimationFrom(from, operation) : nullptr;
}

} // namespace TesselAppBase
