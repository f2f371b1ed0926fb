#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Controllers/UINavigationControllerDelegate.hpp"
#include "Platform/UIKit/Controllers/UINavigationControllerOperation.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace UIKit {

class UIGestureRecognizer;
class UINavigationBar;
class UIScreenEdgePanGestureRecognizer;
class UIToolbar;

namespace detail {
class ControllerTransition;
class NavigationContainerView;
class NavigationLink;
class NavigationPopGesture;
} // namespace detail

class UIPercentDrivenInteractiveTransition;

// A stack of screens with a navigation bar over them: the top one is shown, the others wait
// below it. Push and pop slide (or run the delegate's animation controller), a pan from the
// leading edge pops interactively, the bar's items follow the stack and its back button pops.
// Made with UIKit::make<T>(); main thread only.
//
// The top controller's view fills the controller's view below the bar (and above the toolbar
// when it shows); the bar sits under the status bar's safe area. Appearance callbacks reach the
// top controller only, in the platform's order for a push, a pop and a cancelled interactive pop.
// While a transition runs, a push, a pop or a new stack is refused with a logged message.
class UINavigationController : public UIViewController {
public:
    using NavigationBarClass = std::function<std::shared_ptr<UINavigationBar>()>;
    using ToolbarClass = std::function<std::shared_ptr<UIToolbar>()>;

    // How long the platform's own push and pop slide, and how long the bars take to hide.
    static constexpr double transitionDuration = 0.35;
    static constexpr double hideShowBarDuration = 0.33;
    // An interactive pop released past this fraction of the width, or flung faster than this
    // (points per second) towards the trailing edge, finishes; otherwise it is cancelled.
    static constexpr double interactivePopFinishFraction = 0.5;
    static constexpr double interactivePopFinishVelocity = 500;

    // The factory of a bar class: UINavigationController(barClass<MyBar>(), nullptr).
    template <class Bar>
    static NavigationBarClass navigationBarClass() {
        return [] { return std::static_pointer_cast<UINavigationBar>(make<Bar>()); };
    }
    template <class Bar>
    static ToolbarClass toolbarClass() {
        return [] { return std::static_pointer_cast<UIToolbar>(make<Bar>()); };
    }

    UINavigationController();
    // The stack starts with the controller (set when the controller is made).
    explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController);
    // None for either: the platform's UINavigationBar / UIToolbar. A root starts the stack as above.
    UINavigationController(NavigationBarClass navigationBarClass, ToolbarClass toolbarClass,
                           std::shared_ptr<UIViewController> rootViewController = nullptr);
    ~UINavigationController() override;

    // MARK: The stack

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    // Replaces the stack; the last one is shown (with a push or pop transition when animated and
    // the top changes). Null entries and repeats are refused (logged, nothing changes); a
    // controller in another container leaves it first.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);
    virtual void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // None, with a logged refusal, when only the root is left.
    virtual std::shared_ptr<UIViewController> popViewController(bool animated);
    // The controllers popped, top last in stack order; empty at the root.
    virtual std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    // Empty, with a logged refusal, when the controller is not on the stack.
    virtual std::vector<std::shared_ptr<UIViewController>> popToViewController(
        const std::shared_ptr<UIViewController>& controller, bool animated);

    std::shared_ptr<UIViewController> topViewController() const;
    // What the user sees: whatever the top controller presents, else the top controller.
    std::shared_ptr<UIViewController> visibleViewController() const;

    virtual std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    // MARK: Bars

    const std::shared_ptr<UINavigationBar>& navigationBar() const { return navigationBar_; }
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden) { setNavigationBarHidden(hidden, false); }
    void setNavigationBarHidden(bool hidden, bool animated);
    const std::shared_ptr<UIToolbar>& toolbar() const { return toolbar_; }
    // Hidden until asked otherwise.
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden) { setToolbarHidden(hidden, false); }
    void setToolbarHidden(bool hidden, bool animated);

    // The pan from the leading edge that pops the top controller. Its delegate may be replaced;
    // the gesture never begins at the root or while a transition runs, whatever it answers.
    std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer() const;

    // MARK: UIViewController

    // An override calls the base (the view holds the bars and the shown controller's view).
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }

protected:
    void setUp() override;
    std::shared_ptr<UINavigationController> asNavigationController() override;

private:
    friend class detail::NavigationContainerView;
    friend class detail::NavigationLink;
    friend class detail::NavigationPopGesture;

    // The one way the stack changes; false when refused.
    bool apply(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated,
               UINavigationControllerOperation operation,
               std::shared_ptr<UIPercentDrivenInteractiveTransition> gestureInteraction = nullptr);
    bool isTransitioning() const;
    bool refuseWhileTransitioning(const char* what) const;
    void setBarHidden(UIView& bar, bool& flag, bool hidden, bool animated);
    bool isOnScreen() const;
    // Puts the top controller's view in place without a transition.
    void installTop();
    void layoutBars();
    CoreGraphics::CGRect contentFrame() const;
    void updateBarItems(bool animated);
    void updateTabBarVisibility(bool animated);
    bool popGestureMayBegin() const;
    void popGestureChanged(UIScreenEdgePanGestureRecognizer& gesture);

    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    // The controller whose view is in the container (the top one outside transitions).
    std::shared_ptr<UIViewController> shown_;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
    std::shared_ptr<UIViewController> pendingRoot_;
    NavigationBarClass navigationBarClass_;
    ToolbarClass toolbarClass_;
    std::shared_ptr<UINavigationBar> navigationBar_;
    std::shared_ptr<UIToolbar> toolbar_;
    std::shared_ptr<detail::NavigationLink> link_;
    std::shared_ptr<detail::NavigationPopGesture> popGesture_;
    std::shared_ptr<UIPercentDrivenInteractiveTransition> popInteraction_;
    // Holds the shown controller's view, below the bars.
    std::shared_ptr<UIView> contentView_;
    std::weak_ptr<detail::ControllerTransition> navigationTransition_;
    // The controller the delegate last heard willShow for.
    std::weak_ptr<UIViewController> announced_;
    bool navigationBarHidden_ = false;
    bool toolbarHidden_ = true;
    // willShow went out on appearance; didShow follows on viewDidAppear.
    bool announcePending_ = false;
};

} // namespace UIKit
