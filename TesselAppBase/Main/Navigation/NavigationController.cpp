/*
 * Keeps the navigation bar's background and tint in step with the screen being shown. When the
 * controller is its own delegate, a push or pop arrives in navigationControllerWillShow, which
 * runs updateNavigationBar for the incoming screen. Between transitions a screen asks for a
 * refresh through setNeedsNavigationBarAppearanceUpdate, which ends in the same method. Background
 * changes follow the transition coordinator if there is one, and a cancelled transition brings
 * back the look of the screen that stayed.
 */
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"

#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIContentSizeCategory+Default.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UINavigationItem+BarButtonItems.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBar.hpp"
#include "TesselAppBase/Main/Navigation/NavigationPreferences.hpp"
#include "TesselAppBase/Main/Navigation/UIViewController+NavigationBarAppearance.hpp"

#include <algorithm>
#include <utility>

namespace TesselAppBase {

namespace detail {

// Set by the first controller whose view loads; never cleared.
bool hasConfiguredUIBarButtonItemAppearance = false;

} // namespace detail

NavigationController::NavigationController()
    : UIKit::UINavigationController(navigationBarClass<NavigationBar>(), nullptr) {}

NavigationController::NavigationController(std::shared_ptr<UIKit::UIViewController> rootViewController)
    : UIKit::UINavigationController(navigationBarClass<NavigationBar>(), nullptr, std::move(rootViewController)) {}

// Clearing isOwnDelegate_ makes setUp install no delegate, so the delegate callbacks below stay
// silent unless the controller is set as its own delegate later. The bar may also be of another
// class, in which case background updates are skipped.
NavigationController::NavigationController(NavigationBarClass navigationBarClass, ToolbarClass toolbarClass)
    : UIKit::UINavigationController(std::move(navigationBarClass), std::move(toolbarClass)), isOwnDelegate_(false) {}

void NavigationController::setUp() {
    UIKit::UINavigationController::setUp();
    // Done here and not in the constructor because shared_from_this() needs the owning pointer to
    // exist.
    if (isOwnDelegate_) {
        UIKit::UINavigationController::setDelegate(std::static_pointer_cast<NavigationController>(shared_from_this()));
    }
}

// MARK: Class members

const UIKit::UIImageRef& NavigationController::backIndicatorImage() {
    // Created on the first call and then shared by all controllers.
    static const UIKit::UIImageRef image = LumoCore::makeUIImage(LumoCore::LumoIcon::chevronBack(), std::nullopt);
    return image;
}

// The bar's fonts keep the standard text size whatever the user chose.
UIKit::NSAttributedStringAttributes NavigationController::titleTextAttributes() {
    return LumoCore::NSAttributedString::attributes(LumoCore::LumoTextStyle::title18Semibold(), std::nullopt,
                                                    UIContentSizeCategory::defaultTraits());
}

UIKit::NSAttributedStringAttributes NavigationController::barButtonTitleAttributes() {
    UIKit::NSAttributedStringAttributes attributes = LumoCore::NSAttributedString::attributes(
        LumoCore::LumoTextStyle::button16(), std::nullopt, UIContentSizeCategory::defaultTraits());
    // An explicit text colour would win over the tint, and button titles would no longer follow
    // updateNavigationBarTintColor.
    attributes.remove(UIKit::NSAttributedStringKey::foregroundColor());
    return attributes;
}

void NavigationController::applyUIBarButtonItemAppearance() {
    // The proxy is limited to items inside a NavigationBar; bar buttons elsewhere keep their look.
    // Setting the highlighted state too keeps the font the same while a button is pressed.
    const auto proxy = UIKit::UIBarButtonItem::appearance({UIKit::UIAppearanceClass::of<NavigationBar>()});
    proxy.setTitleTextAttributes(barButtonTitleAttributes(), UIKit::UIControlState::normal());
    proxy.setTitleTextAttributes(barButtonTitleAttributes(), UIKit::UIControlState::highlighted());
}

// MARK: Controller

void NavigationController::setDelegate(const std::shared_ptr<UIKit::UINavigationControllerDelegate>& delegate) {
    // The cast brings both pointers to the same base type before they are compared. Null differs
    // from this as well, so clearing the delegate is refused like any other change.
    if (delegate.get() != static_cast<UIKit::UINavigationControllerDelegate*>(this)) {
        Base::assertionFailure("Attempting to change NavigationController's delegate is unsupported");
        return;
    }
    UIKit::UINavigationController::setDelegate(delegate);
}

std::shared_ptr<UIKit::UIViewController> NavigationController::childForStatusBarStyle() const { return topViewController(); }

std::shared_ptr<UIKit::UIViewController> NavigationController::childForStatusBarHidden() const { return topViewController(); }

std::shared_ptr<NavigationBar> NavigationController::customNavigationBar() const {
    // Null only for a bar class given to the pass-through initialiser.
    return std::dynamic_pointer_cast<NavigationBar>(navigationBar());
}

void NavigationController::viewDidLoad() {
    UIKit::UINavigationController::viewDidLoad();
    setupNavigationBarAppearance();
    const bool rightToLeft =
        UIKit::appearanceSemanticContentAttribute() == UIKit::UISemanticContentAttribute::forceRightToLeft;
    // Whatever is not forceRightToLeft, an unspecified direction included, becomes left to right.
    viewIfLoaded()->setSemanticContentAttribute(rightToLeft ? UIKit::UISemanticContentAttribute::forceRightToLeft
                                                            : UIKit::UISemanticContentAttribute::forceLeftToRight);
    if (const auto gesture = interactivePopGestureRecognizer()) {
        // From here on gestureRecognizerShouldBegin decides whether a back swipe may start.
        gesture->setDelegate(std::static_pointer_cast<NavigationController>(shared_from_this()));
    }
    // The tint waits for the next show.
    if (const auto top = topViewController()) updateNavigationBarBackground(preferredNavigationBarBackgroundStyle(*top), false);
}

void NavigationController::setupNavigationBarAppearance() {
    const auto& bar = navigationBar();
    // UIKit uses a custom back indicator only when both the image and its mask are set.
    bar->setBackIndicatorImage(backIndicatorImage());
    bar->setBackIndicatorTransitionMaskImage(backIndicatorImage());
    // The bar's own background and hairline give way to NavigationBar's background.
    bar->setBackgroundImage(UIKit::UIImage::make(), UIKit::UIBarMetrics::default_);
    // UIKit honours a custom shadow image only alongside a custom background image, so the two
    // empty images belong together.
    bar->setShadowImage(UIKit::UIImage::make());
    bar->setTitleTextAttributes(titleTextAttributes());
    // Appearance settings hold for the whole process, so applying them once is enough. The flag
    // has no lock and relies on views loading on the main thread.
    if (!detail::hasConfiguredUIBarButtonItemAppearance) {
        applyUIBarButtonItemAppearance();
        detail::hasConfiguredUIBarButtonItemAppearance = true;
    }
}

// MARK: Bar appearance

void NavigationController::updateNavigationBar(UIKit::UIViewController& controller, bool animated,
                                               bool forceAnimationsIfNeeded) {
    // Only a direct child may change the bar. A screen that has already left, or one nested deeper
    // inside another container, is ignored.
    const auto& children = this->children();
    if (std::none_of(children.begin(), children.end(), [&](const auto& child) { return child.get() == &controller; })) {
        return;
    }
    const NavigationBarBackgroundViewStyle style = preferredNavigationBarBackgroundStyle(controller);
    UIKit::UIColorRef tintColor = preferredNavigationBarTintColor(controller);
    // A screen without a preferred tint gets the one that suits its background, for example
    // lightText on gradient.
    if (!tintColor) tintColor = style.tintColor();
    updateNavigationBarBackground(style, animated);
    updateNavigationBarTintColor(tintColor, forceAnimationsIfNeeded);
    updateNavigationBarButtonItemTintColor(tintColor);
}

void NavigationController::updateNavigationBarBackground(NavigationBarBackgroundViewStyle style, bool animated) {
    const auto bar = customNavigationBar();
    if (!bar) return;
    if (const auto coordinator = transitionCoordinator()) {
        if (const auto from = coordinator->viewController(UIKit::UITransitionContextViewControllerKey::from)) {
            // UIKit has updated the stack by now. Pushing C onto A, B leaves the source B on it,
            // so the move is forward; popping C leaves A, B without C, so it is backward. A
            // replaced stack that drops the source also counts as backward.
            const auto& stack = viewControllers();
            // A source still on the stack was covered (forward); one that left it was popped.
            if (std::find(stack.begin(), stack.end(), from) != stack.end()) {
                bar->pushNewBackground(style, animated, coordinator);
            } else {
                bar->popToBackgroundWith(style, animated, coordinator);
            }
            return;
        }
    }
    // Without a coordinator or a source screen there is nothing to move alongside, so the style is
    // set at once and the direction does not matter.
    bar->pushNewBackground(style, false, nullptr);
}

void NavigationController::updateNavigationBarTintColor(const UIKit::UIColorRef& tintColor, bool forceAnimationDuration) {
    const auto& bar = navigationBar();
    if (UIKit::equal(bar->tintColor(), tintColor)) return;
    // The block captures its own copy of the bar's pointer, which keeps the bar alive as long as
    // the block exists.
    UIKit::UIView::animate(forceAnimationDuration ? tintAnimationDuration : 0,
                           [bar, tintColor] { bar->setTintColor(tintColor); });
}

void NavigationController::updateNavigationBarButtonItemTintColor(const UIKit::UIColorRef& tintColor, double duration) {
    // The items come from the top of the stack, whichever controller updateNavigationBar was
    // given. Those without a custom view are skipped, as they follow the bar's tint.
    const auto top = topViewController();
    if (!top) return;
    for (const auto& item : barButtonItems(*top->navigationItem())) {
        const auto& view = item->customView();
        if (!view) continue;
        UIKit::UIView::transition(*view, duration, UIKit::UIViewAnimationOptions::transitionCrossDissolve(),
                                  [view, tintColor] { view->setTintColor(tintColor); });
    }
}

// MARK: UINavigationControllerDelegate

void NavigationController::navigationControllerWillShow(UIKit::UINavigationController& navigationController,
                                                        UIKit::UIViewController& viewController, bool animated) {
    (void)navigationController;
    const bool minimalBackButton = Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({14, 0, 0});
    // The back button over a screen is described by the item of the screen beneath it, so the
    // whole stack is prepared and not just the incoming screen.
    for (const auto& controller : viewControllers()) {
        const auto item = controller->navigationItem();
        // A back item set by the screen itself is kept. On systems before 14 this also skips items
        // filled in by an earlier pass.
        if (item->backBarButtonItem()) continue;
        if (minimalBackButton) {
            item->setBackButtonDisplayMode(UIKit::UINavigationItem::BackButtonDisplayMode::minimal);
        } else {
            item->setBackBarButtonItem(
                std::make_shared<UIKit::UIBarButtonItem>(std::string(), UIKit::UIBarButtonItem::Style::plain));
        }
    }
    // The last argument is true even when the show is not animated, so a changed tint is still
    // given tintAnimationDuration.
    if (!disablesAutomaticNavigationBarAppearanceUpdate(viewController)) updateNavigationBar(viewController, animated, true);
    const auto item = viewController.navigationItem();
    if (navigationBar()->prefersLargeTitles() &&
        item->largeTitleDisplayMode() == UIKit::UINavigationItem::LargeTitleDisplayMode::automatic) {
        // Automatic would take over the previous screen's mode. Large titles thus appear only on
        // screens that ask for them explicitly.
        item->setLargeTitleDisplayMode(UIKit::UINavigationItem::LargeTitleDisplayMode::never);
    }
    if (const auto coordinator = viewController.transitionCoordinator()) {
        const std::weak_ptr<NavigationController> weak = std::static_pointer_cast<NavigationController>(shared_from_this());
        // Only the completion is used. It holds the controller weakly because it may run after the
        // controller has gone.
        coordinator->animate(nullptr, [weak](UIKit::UIViewControllerTransitionCoordinator::Context context) {
            // In a back swipe from B to A, the bar has already been given A's look when the swipe
            // starts. If the swipe is abandoned, B is on top again and its look has to be
            // restored.
            if (!context.isCancelled()) return;
            // Back to the look of the screen that stayed.
            const auto controller = weak.lock();
            const auto top = controller ? controller->topViewController() : nullptr;
            if (top) setNeedsNavigationBarAppearanceUpdate(*top);
        });
    }
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> NavigationController::navigationControllerAnimationControllerFor(
    UIKit::UINavigationController& navigationController, UIKit::UINavigationControllerOperation operation,
    const std::shared_ptr<UIKit::UIViewController>& from, const std::shared_ptr<UIKit::UIViewController>& to) {
    (void)navigationController;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animator;
    // The screen being left is asked first and the incoming one only if it offers nothing. Null
    // from both gives UIKit's standard animation.
    if (from) animator = controllerForAnimationTo(*from, to, operation);
    if (!animator && to) animator = controllerForAnimationFrom(*to, from, operation);
    return animator;
}

// MARK: UIGestureRecognizerDelegate

bool NavigationController::gestureRecognizerShouldBegin(UIKit::UIGestureRecognizer& recognizer) {
    if (&recognizer != interactivePopGestureRecognizer().get()) return true;
    const auto top = topViewController();
    if (!top) return true;
    // The root has nothing beneath it to pop to. front() is valid here because a top screen
    // exists, so the stack is not empty.
    if (top == viewControllers().front()) return false;
    // Keeps a second pop from starting while an animated transition is still running. The screen's
    // own preference counts only after these checks.
    if (const auto coordinator = transitionCoordinator(); coordinator && coordinator->isAnimated()) return false;
    return prefersInteractivePopGestureRecognizerEnabled(*top);
}

// MARK: Appearance update requests

void setNeedsNavigationBarAppearanceUpdate(UIKit::UIViewController& controller) {
    // A screen whose view is not loaded needs no refresh, since showing it later updates the bar
    // anyway.
    if (!controller.isViewLoaded()) return;
    const auto parent = controller.parent();
    if (const auto navigationController = std::dynamic_pointer_cast<NavigationController>(parent)) {
        // A covered screen must not restyle the bar of the one above it; its look is applied when
        // it is shown again.
        if (navigationController->topViewController().get() == &controller) {
            navigationController->updateNavigationBar(controller, false, false);
        }
        return;
    }
    // Climbs until a parent is a NavigationController or there is none. If X sits in container T
    // and T is on the stack, a request from X ends up applying T's preferences, not those of X.
    if (parent) setNeedsNavigationBarAppearanceUpdate(*parent);
}

} // namespace TesselAppBase
