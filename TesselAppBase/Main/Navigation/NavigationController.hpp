#pragma once

#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UINavigationControllerDelegate.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizerDelegate.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"

#include <memory>

namespace TesselAppBase {

class NavigationBar;

// The stack the host's screens are pushed onto. Its bar is a NavigationBar; each screen's
// NavigationPreferences give the bar's background (sliding with the push or pop) and tint
// (changing over 0.2 seconds) whenever the screen is about to show; back buttons show only the
// chevron; large titles stay off unless a screen asks for one; either screen of a transition may
// give its animator; the swipe back never begins on the root, during an animated transition or on
// a screen that forbids it. The controller is its own navigation delegate and the delegate of its
// pop gesture. Made with UIKit::make<NavigationController>(); main thread only.
class NavigationController : public UIKit::UINavigationController,
                             public UIKit::UINavigationControllerDelegate,
                             public UIKit::UIGestureRecognizerDelegate {
public:
    // How long the bar's tint takes to change when a screen is shown animated.
    static constexpr double tintAnimationDuration = 0.2;

    NavigationController();
    // The stack starts with the controller (set without animation).
    explicit NavigationController(std::shared_ptr<UIKit::UIViewController> rootViewController);
    // Handed straight to the platform: the bar and toolbar are of the classes given (the platform's
    // own for none) and the controller is not its own delegate. Only the two above make a stack
    // with the app's bar appearance; with another bar class the background never changes.
    NavigationController(NavigationBarClass navigationBarClass, ToolbarClass toolbarClass);

    // The chevron of LumoCore's icons, loaded once per process; null when the asset is missing
    // (the bar then shows the platform's indicator).
    static const UIKit::UIImageRef& backIndicatorImage();
    // The bar title in the 18-point semibold style at the standard text size, in the primary text
    // colour whatever the tint. Built on every read.
    static UIKit::NSAttributedStringAttributes titleTextAttributes();
    // The same for bar button titles in the 16-point button style, without a colour, so they take
    // the tint. Built on every read.
    static UIKit::NSAttributedStringAttributes barButtonTitleAttributes();
    // Sets the title attributes of bar button items in NavigationBars (normal and highlighted).
    // The first controller whose view loads calls it once per process; a call here always applies.
    static void applyUIBarButtonItemAppearance();

    // Only the controller itself may be its delegate: another object is refused with an
    // assertion failure and the controller stays its own delegate.
    void setDelegate(const std::shared_ptr<UIKit::UINavigationControllerDelegate>& delegate) override;

    // The top screen decides the status bar.
    std::shared_ptr<UIKit::UIViewController> childForStatusBarStyle() const override;
    std::shared_ptr<UIKit::UIViewController> childForStatusBarHidden() const override;

    // An override calls the base.
    void viewDidLoad() override;

    // MARK: UINavigationControllerDelegate (called by the platform)

    void navigationControllerWillShow(UIKit::UINavigationController& navigationController,
                                      UIKit::UIViewController& viewController, bool animated) override;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerFor(
        UIKit::UINavigationController& navigationController, UIKit::UINavigationControllerOperation operation,
        const std::shared_ptr<UIKit::UIViewController>& from, const std::shared_ptr<UIKit::UIViewController>& to) override;

    // MARK: UIGestureRecognizerDelegate (called by the platform)

    bool gestureRecognizerShouldBegin(UIKit::UIGestureRecognizer& recognizer) override;

protected:
    void setUp() override;

private:
    friend void setNeedsNavigationBarAppearanceUpdate(UIKit::UIViewController& controller);

    std::shared_ptr<NavigationBar> customNavigationBar() const;
    void setupNavigationBarAppearance();
    void updateNavigationBarTintColor(const UIKit::UIColorRef& tintColor, bool forceAnimationDuration);
    void updateNavigationBarButtonItemTintColor(const UIKit::UIColorRef& tintColor, double duration = 0);
    void updateNavigationBar(UIKit::UIViewController& controller, bool animated, bool forceAnimationsIfNeeded);
    void updateNavigationBarBackground(NavigationBarBackgroundViewStyle style, bool animated);

    // False for the pass-through initialiser.
    const bool isOwnDelegate_ = true;
};

} // namespace TesselAppBase
