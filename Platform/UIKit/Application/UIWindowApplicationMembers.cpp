// The window's members that hold controllers and reach the application: its root controller, its
// place in the application's windows and as the last responder, and size transitions.
#include "Platform/UIKit/View/UIWindow.hpp"

#include "Platform/UIKit/Application/ApplicationWindowRegistry.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

namespace UIKit {

void UIWindow::setUp() {
    UIView::setUp();
    // Registered after the base set-up has run; shared_from_this works only because a shared
    // pointer already owns the window here.
    detail::ApplicationWindowRegistry::add(std::static_pointer_cast<UIWindow>(shared_from_this()));
}

std::shared_ptr<UIResponder> UIWindow::next() const { return UIApplication::shared(); }

// MARK: Root controller

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_) return;
    // The appearance calls below run controller code that may release this window; the local
    // reference keeps it alive until return.
    const auto keep = shared_from_this();
    rootViewController_ = std::move(controller);
    // Looks at the controller whose view was really installed, not at the previous property value:
    // a root replaced before it was ever shown gets no disappearance calls.
    if (auto old = installedRoot_.lock(); old && old != rootViewController_) {
        installedRoot_.reset();
        if (const auto& oldView = old->viewIfLoaded(); oldView && oldView->superview().get() == this) {
            old->beginAppearanceTransition(false, false);
            oldView->removeFromSuperview();
            old->endAppearanceTransition();
        }
    }
    installRootViewIfShown();
}

void UIWindow::installRootViewIfShown() {
    const auto root = rootViewController_;
    if (!root || isHidden() || installedRoot_.lock() == root) return;
    // Recorded before the view is asked for, since loading it can run controller code that
    // re-enters here; the check above then returns early.
    installedRoot_ = root;
    const auto keep = shared_from_this();
    const std::shared_ptr<UIView> rootView = root->view();
    root->beginAppearanceTransition(true, false);
    rootView->setFrame(bounds());
    rootView->setAutoresizingMask({UIViewAutoresizing::flexibleWidth(), UIViewAutoresizing::flexibleHeight()});
    // Behind whatever the window shows already (presentations, overlays).
    insertSubview(rootView, 0);
    // Laid out before the appearance ends, so the controller finds its view in place when told it
    // has appeared.
    layoutIfNeeded();
    root->endAppearanceTransition();
}

// MARK: Size changes

void UIWindow::transitionToSize(const CoreGraphics::CGRect& frame, bool asBounds, const CoreGraphics::CGRect& bounds) {
    // Names the base setters so the change does not come back through the window's own, and copies
    // the rectangles because the animator may run it after this call returns.
    const auto apply = [this, frame, asBounds, bounds] {
        if (asBounds) {
            UIView::setBounds(bounds);
        } else {
            UIView::setFrame(frame);
        }
    };
    const CoreGraphics::CGSize oldSize = this->bounds().size;
    // Standardizing makes negative extents positive, so a width of -300 counts as 300 and does not
    // look like a change from it.
    const CoreGraphics::CGSize newSize = (asBounds ? bounds : frame).standardized().size;
    const auto root = installedRoot_.lock();
    // A pure move, a hidden window or a missing root has no size change to announce, so the
    // rectangle applies at once.
    if (!root || isHidden() || newSize == oldSize) {
        apply();
        return;
    }
    const auto keep = shared_from_this();

    // The visible controllers: the root and what is presented over it, bottom first.
    std::vector<std::shared_ptr<UIViewController>> visible{root};
    for (auto presented = root->presentedViewController(); presented; presented = presented->presentedViewController()) {
        visible.push_back(presented);
    }

    detail::ControllerTransition::Setup setup;
    setup.containerView = std::static_pointer_cast<UIView>(shared_from_this());
    setup.animated = true;
    setup.animator = std::make_shared<detail::BlockTransitionAnimator>(sizeTransitionDuration,
                                                                      [this, apply](UIViewControllerContextTransitioning&) {
                                                                          apply();
                                                                          layoutIfNeeded();
                                                                      });
    // The capture is what matters: it holds the window while the transition keeps this closure, as
    // the animation block has only a raw pointer.
    setup.didEnd = [keep](bool) {};
    const auto coordinator = detail::ControllerTransition::make(std::move(setup));
    // Told before the start, while the old size still stands, so controllers can add their own
    // animations to the coordinator.
    for (const auto& controller : visible) controller->viewWillTransition(newSize, coordinator);
    coordinator->start();
}

} // namespace UIKit
