#pragma once

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/AppContext/AppResponderForwarding.hpp"
#include "TesselAppBase/Main/Coordinators/ViewControllerContainment.hpp"
#include "TesselAppBase/Main/Coordinators/ViewCoordinatorInteruptable.hpp"
#include "TesselAppBase/Main/Navigation/NavigationPreferences.hpp"
#include "TesselAppBase/Main/Views/BottomBarVisibility.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace TesselAppBase {

namespace detail {

// What every ViewCoordinator does the same way, whatever its child's type.
void embedChild(UIKit::UIViewController& coordinator, const std::shared_ptr<UIKit::UIViewController>& child);
void finishCoordinator(UIKit::UIViewController& coordinator, bool animated, std::function<void()> completion);
[[noreturn]] void illegalBottomBarAssignment();
bool childDefinesBottomBarVisibilityContext(const UIKit::UIViewController& child);
bool childPrefersBottomBarHidden(const UIKit::UIViewController& child);
} // namespace detail

// A container of exactly one child controller of type Child that fills its view with the child's
// and answers navigation, tab bars, the status bar, the responder chain and app-wide routing as if
// it were the child. The host subclasses it and builds the child in instantiateViewController();
// the child is made on first use (at the latest when the view loads) and stays embedded.
// App-wide actions go up the responder chain. Made with UIKit::make<T>(); main thread only.
template <class Child>
    requires std::derived_from<Child, UIKit::UIViewController>
class ViewCoordinator : public UIKit::UIViewController,
                        public AppResponderForwarding,
                        public ViewCoordinatorInteruptable,
                        public BottomBarVisibility,
                        public ViewControllerContainment,
                        public NavigationPreferences {
public:
    ViewCoordinator() = default;

    // The child, made with instantiateViewController() on the first read.
    virtual const std::shared_ptr<Child>& viewController() const {
        if (!viewController_) viewController_ = const_cast<ViewCoordinator*>(this)->instantiateViewController();
        return viewController_;
    }
    // Replaces the reference only: a child set after the view loaded is not shown, though the
    // forwarding members answer for it.
    virtual void setViewController(std::shared_ptr<Child> controller) { viewController_ = std::move(controller); }
    // An in-place change of the child: read (made on first use), changed, written back once.
    template <class Change>
    void modifyViewController(Change&& change) {
        std::shared_ptr<Child> controller = viewController();
        std::forward<Change>(change)(controller);
        setViewController(std::move(controller));
    }

    // A new Child made with its no-argument initializer; a child without one must be built here.
    virtual std::shared_ptr<Child> instantiateViewController() {
        if constexpr (std::is_default_constructible_v<Child>) {
            return UIKit::make<Child>();
        } else {
            Base::fatalError("instantiateViewController() must be overridden for a child without a no-argument initializer");
        }
    }

    bool isInterruptable() const override { return true; }

    // Pops the top of the navigation stack when the coordinator is in one above its root (the
    // completion after the pop's transition when animated, else at once); else dismisses the
    // presentation it is in (the completion passed on); else does nothing and never calls it.
    void finish(bool animated, std::function<void()> completion = nullptr) {
        detail::finishCoordinator(*this, animated, std::move(completion));
    }

    // An override calls the base: the child is embedded, pinned to the view's edges.
    void viewDidLoad() override {
        UIKit::UIViewController::viewDidLoad();
        detail::embedChild(*this, viewController());
    }

    // MARK: Answered by the child

    std::optional<std::string> title() const override { return viewController()->title(); }
    void setTitle(std::optional<std::string> title) override { viewController()->setTitle(std::move(title)); }
    std::shared_ptr<UIKit::UINavigationItem> navigationItem() override { return viewController()->navigationItem(); }
    std::shared_ptr<UIKit::UITabBarItem> tabBarItem() override { return viewController()->tabBarItem(); }
    void setTabBarItem(std::shared_ptr<UIKit::UITabBarItem> item) override {
        viewController()->setTabBarItem(std::move(item));
        // The coordinator stands in the tab bar for its child, so the bar hears of it from here.
        tabBarItemDidChange();
    }

    std::shared_ptr<UIKit::UIViewController> childForStatusBarStyle() const override { return viewController(); }
    std::shared_ptr<UIKit::UIViewController> childForStatusBarHidden() const override { return viewController(); }
    std::shared_ptr<UIKit::UIViewController> childForHomeIndicatorAutoHidden() const override { return viewController(); }
    std::shared_ptr<UIKit::UIViewController> childForScreenEdgesDeferringSystemGestures() const override {
        return viewController();
    }

    NavigationBarBackgroundViewStyle preferredNavigationBarBackgroundStyle() const override {
        return TesselAppBase::preferredNavigationBarBackgroundStyle(*viewController());
    }
    UIKit::UIColorRef preferredNavigationBarTintColor() const override {
        return TesselAppBase::preferredNavigationBarTintColor(*viewController());
    }
    bool disablesAutomaticNavigationBarAppearanceUpdate() const override {
        return TesselAppBase::disablesAutomaticNavigationBarAppearanceUpdate(*viewController());
    }
    bool prefersInteractivePopGestureRecognizerEnabled() const override {
        return TesselAppBase::prefersInteractivePopGestureRecognizerEnabled(*viewController());
    }
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
        const std::shared_ptr<UIKit::UIViewController>& to, UIKit::UINavigationControllerOperation operation) override {
        return TesselAppBase::controllerForAnimationTo(*viewController(), to, operation);
    }
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
        const std::shared_ptr<UIKit::UIViewController>& from, UIKit::UINavigationControllerOperation operation) override {
        return TesselAppBase::controllerForAnimationFrom(*viewController(), from, operation);
    }

    bool canBecomeFirstResponder() const override { return viewController()->canBecomeFirstResponder(); }
    bool canResignFirstResponder() const override { return viewController()->canResignFirstResponder(); }
    bool becomeFirstResponder() override { return viewController()->becomeFirstResponder(); }
    bool resignFirstResponder() override { return viewController()->resignFirstResponder(); }

    // False for a child that does not adopt BottomBarVisibility.
    bool definesBottomBarVisibilityContext() const override {
        return detail::childDefinesBottomBarVisibilityContext(*viewController());
    }
    bool prefersBottomBarHidden() const override { return detail::childPrefersBottomBarHidden(*viewController()); }

    std::shared_ptr<UIKit::UIViewController> containedViewController() const override { return viewController(); }

    // MARK: Answered by the coordinator

    // shouldHideBottomBarWhenPushed() of the coordinator, with the child's two answers.
    bool hidesBottomBarWhenPushed() const override { return shouldHideBottomBarWhenPushed(); }
    // Not allowed: the bottom bar follows BottomBarVisibility. Stops the program.
    void setHidesBottomBarWhenPushed(bool hides) override {
        (void)hides;
        detail::illegalBottomBarAssignment();
    }

private:
    mutable std::shared_ptr<Child> viewController_;
};

} // namespace TesselAppBase
