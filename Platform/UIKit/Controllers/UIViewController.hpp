#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controllers/UIModalPresentationStyle.hpp"
#include "Platform/UIKit/Controllers/UIModalTransitionStyle.hpp"
#include "Platform/UIKit/Geometry/UIRectEdge.hpp"
#include "Platform/UIKit/Controllers/UIStatusBarStyle.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKit {

class UINavigationController;
class UINavigationItem;
class UITabBarController;
class UITabBarItem;
class UIView;
class UIViewControllerTransitionCoordinator;
class UIWindow;

namespace detail {
class ControllerTransition;
struct PresentationRecord;
struct ViewControllerAccess;
} // namespace detail

// A screen: a lazily loaded root view with its life cycle, containment of child controllers,
// modal presentation and the appearance callbacks, which arrive in the platform's order as the
// root view enters and leaves a window, as controllers are presented and dismissed, and as a
// custom container drives them with begin/endAppearanceTransition. Made with UIKit::make<T>();
// a controller holds its children and what it presents, and knows its parent and presenter
// weakly. Main thread only.
//
// Next responder: the window when this is the window's root controller (also while a full-screen
// presentation has taken its view out), else the presenting controller when this one was
// presented, else the root view's superview, else none (a child whose view is not shown has none,
// as on the platform).
class UIViewController : public UIResponder {
public:
    using Completion = std::function<void()>;

    // How long a presentation or dismissal animates.
    static constexpr double presentationTransitionDuration = 0.3;

    UIViewController();
    ~UIViewController() override;

    // MARK: View

    // Loads the view on first use: loadView(), then viewDidLoad(). A load never runs twice.
    const std::shared_ptr<UIView>& view();
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    // Replaces the root view (none unloads it without callbacks); the new view's next responder
    // is this controller.
    void setView(std::shared_ptr<UIView> view);
    // Makes the root view: a plain view of the screen's size by default. An override sets one
    // with setView() and does not call the base.
    virtual void loadView();
    virtual void viewDidLoad() {}

    // MARK: Title and bar items

    virtual std::optional<std::string> title() const { return title_; }
    // Also the title of the navigation and tab bar items, once they exist.
    virtual void setTitle(std::optional<std::string> title);
    // Made on first use, with the title.
    virtual std::shared_ptr<UINavigationItem> navigationItem();
    virtual std::shared_ptr<UITabBarItem> tabBarItem();
    virtual void setTabBarItem(std::shared_ptr<UITabBarItem> item);

    // MARK: Appearance

    // Each arrives once per appearance or disappearance; an override calls the base.
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    // Around the root view's layoutSubviews.
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

    // For containers that drive their children's appearance themselves: viewWillAppear (or
    // viewWillDisappear) now, viewDidAppear (or viewDidDisappear) at the end. A begin that
    // repeats the state the controller is in or heading to is ignored; a begin in the other
    // direction (a cancelled transition) turns it round. Forwarded to the children whose views
    // are in this controller's view when shouldAutomaticallyForwardAppearanceMethods() is true.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // True: a child's callbacks follow its view entering and leaving a window, and this
    // controller's own callbacks reach its children. A custom container answers false and calls
    // begin/endAppearanceTransition on its children itself.
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

    // True from a viewWillAppear until the next viewWillDisappear (or a cancelled appearance).
    bool isAppearingOrAppeared() const;
    bool isBeingPresented() const { return isBeingPresented_; }
    bool isBeingDismissed() const { return isBeingDismissed_; }
    // True between addChild and didMove(toParent:) / between willMove(toParent: none) and
    // removeFromParent.
    bool isMovingToParent() const { return isMovingToParent_; }
    bool isMovingFromParent() const { return isMovingFromParent_; }

    // MARK: Containment

    std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    // Adds the child (moving it from another parent first) and calls its willMove(toParent:)
    // with this controller; the caller adds its view and calls didMove(toParent:). Adding this
    // controller or one of its ancestors is ignored; adding a child again changes nothing.
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Leaves the parent and calls didMove(toParent:) with none; the caller calls
    // willMove(toParent:) with none first and removes the view. Nothing without a parent.
    void removeFromParent();
    // An override calls the base.
    virtual void willMove(const std::shared_ptr<UIViewController>& parent);
    virtual void didMove(const std::shared_ptr<UIViewController>& parent);
    // The nearest ancestor (this controller excluded) that is a navigation controller or a tab
    // bar controller.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;

    // MARK: Presentation

    // Presents the controller over the presentation context (this controller's outermost
    // ancestor): its view goes into a container in front of everything in the window, sized to
    // the window. Refused with a logged message (completion not called) when the context is
    // already presenting, a presentation or dismissal of it is in progress, its view is in no
    // window, or the controller is already presented or a child. The completion runs after the
    // presented controller's viewDidAppear.
    void present(const std::shared_ptr<UIViewController>& controller, bool animated, Completion completion = nullptr);
    // Dismisses what this controller (or its context) presents, with everything above it; a
    // presented controller that presents nothing asks its presenter to dismiss it. With nothing
    // presented the completion runs at once. Refused with a logged message while a transition
    // of the same presentation is in progress.
    void dismiss(bool animated, Completion completion = nullptr);
    // What this controller or its outermost ancestor presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    // What presents this controller or its nearest presented ancestor.
    std::shared_ptr<UIViewController> presentingViewController() const;
    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }
    UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }

    // MARK: Transitions, size and traits

    // The coordinator of the transition this controller or an ancestor takes part in; none
    // outside one.
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;
    // A size change of the window (a rotation), before it happens. The base passes it on to
    // the children whose views are in a window; an override calls the base.
    virtual void viewWillTransition(CoreGraphics::CGSize size,
                                    const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator);
    // The root view's traits when it is loaded, else the parent's, else the presenter's, else
    // the device's.
    UITraitCollection traitCollection() const;
    // When the loaded root view's traits change, before the view hears of it.
    virtual void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) { (void)previous; }

    // MARK: System appearance preferences

    virtual std::shared_ptr<UIViewController> childForStatusBarStyle() const { return nullptr; }
    virtual std::shared_ptr<UIViewController> childForStatusBarHidden() const { return nullptr; }
    virtual std::shared_ptr<UIViewController> childForHomeIndicatorAutoHidden() const { return nullptr; }
    virtual std::shared_ptr<UIViewController> childForScreenEdgesDeferringSystemGestures() const { return nullptr; }
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::default_; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    virtual UIRectEdge preferredScreenEdgesDeferringSystemGestures() const { return UIRectEdge::none(); }
    // Headless: nothing is drawn, so the preferences are read when asked; this counts the
    // requests (statusBarAppearanceUpdateCount()).
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarAppearanceUpdates_; }
    int64_t statusBarAppearanceUpdateCount() const { return statusBarAppearanceUpdates_; }

    virtual bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    virtual void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    CoreGraphics::CGSize preferredContentSize() const { return preferredContentSize_; }
    void setPreferredContentSize(CoreGraphics::CGSize size) { preferredContentSize_ = size; }

    // The responder chain (see the class comment).
    std::shared_ptr<UIResponder> next() const override;

protected:
    // A navigation or tab bar controller answers itself, for navigationController() and
    // tabBarController() of the controllers below it.
    virtual std::shared_ptr<UINavigationController> asNavigationController() { return nullptr; }
    virtual std::shared_ptr<UITabBarController> asTabBarController() { return nullptr; }
    // Tells a tab bar controller parent that this child's item changed, so its bar shows it; for
    // an override of setTabBarItem that keeps the item elsewhere.
    void tabBarItemDidChange();
    // A refusal of bad input, logged (subsystem "UIKit", category "ViewControllers").
    void refuse(const std::string& message) const;
    std::string debugName() const;

private:
    friend class detail::ControllerTransition;
    friend struct detail::ViewControllerAccess;
    friend class UIWindow;

    enum class Appearance { disappeared, appearing, appeared, disappearing };

    void rootViewWillMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) override;
    void rootViewDidMoveToWindow() override;
    void rootViewTraitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;
    void rootViewWillLayoutSubviews() override { viewWillLayoutSubviews(); }
    void rootViewDidLayoutSubviews() override { viewDidLayoutSubviews(); }

    // Whether a window move of the root view should drive this controller's appearance.
    bool followsWindowMoves() const;
    // The children whose views are in this controller's view.
    std::vector<std::shared_ptr<UIViewController>> childrenInView() const;
    std::shared_ptr<UIViewController> outermostAncestor();

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;

    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    // What this controller presents, and how.
    std::shared_ptr<detail::PresentationRecord> presentation_;
    std::weak_ptr<UIViewController> presenting_;
    std::weak_ptr<detail::ControllerTransition> transition_;

    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    bool loadingView_ = false;
    bool windowMoveBegan_ = false;
    bool isBeingPresented_ = false;
    bool isBeingDismissed_ = false;
    bool isMovingToParent_ = false;
    bool isMovingFromParent_ = false;
    bool hidesBottomBarWhenPushed_ = false;
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::automatic;
    UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyle::coverVertical;
    CoreGraphics::CGSize preferredContentSize_{};
    int64_t statusBarAppearanceUpdates_ = 0;
};

} // namespace UIKit
