#include "Platform/UIKit/View/UIWindow.hpp"

#include "Platform/UIKit/Traits/DeviceTraits.hpp"
#include "Platform/UIKit/Application/ApplicationWindowRegistry.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/ViewKeyboardSeam.hpp"
#include "Platform/UIKit/View/ViewTree.hpp"

namespace UIKit {

namespace {
std::weak_ptr<UIWindow>& keyWindow() {
    static std::weak_ptr<UIWindow> window;
    return window;
}
} // namespace

UIWindow::UIWindow() : UIWindow(CoreGraphics::CGRect::zero()) {}

UIWindow::UIWindow(const CoreGraphics::CGRect& frame) : UIView(frame), environmentTraits_(detail::deviceTraits()) {
    isWindow_ = true;
    traitCollection_ = environmentTraits_;
    // Hidden until shown, as the platform's.
    layer().setHidden(true);
}

UIWindow::~UIWindow() = default;

void UIWindow::setUp() {
    UIView::setUp();
    detail::ApplicationWindowRegistry::add(std::static_pointer_cast<UIWindow>(shared_from_this()));
}

bool UIWindow::isKeyWindow() const { return keyWindow().lock().get() == this; }

void UIWindow::makeKey() { keyWindow() = std::static_pointer_cast<UIWindow>(shared_from_this()); }

void UIWindow::makeKeyAndVisible() {
    makeKey();
    setHidden(false);
}

void UIWindow::setHidden(bool hidden) {
    UIView::setHidden(hidden);
    if (!hidden) installRootViewIfShown();
}

std::shared_ptr<UIResponder> UIWindow::next() const { return UIApplication::shared(); }

std::shared_ptr<UIResponder> UIWindow::firstResponder() const {
    auto responder = firstResponder_.lock();
    // One that left the window is first no longer.
    if (responder && responder->responderWindow().get() != this) return nullptr;
    return responder;
}

// MARK: Root controller

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_) return;
    const auto keep = shared_from_this();
    rootViewController_ = std::move(controller);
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
    installedRoot_ = root;
    const auto keep = shared_from_this();
    const std::shared_ptr<UIView> rootView = root->view();
    root->beginAppearanceTransition(true, false);
    rootView->setFrame(bounds());
    rootView->setAutoresizingMask({UIViewAutoresizing::flexibleWidth(), UIViewAutoresizing::flexibleHeight()});
    // Behind whatever the window shows already (presentations, overlays).
    insertSubview(rootView, 0);
    layoutIfNeeded();
    root->endAppearanceTransition();
}

// MARK: Size changes

void UIWindow::setFrame(const CoreGraphics::CGRect& frame) {
    transitionToSize(frame, false, {});
    detail::keyboardWindowFrameDidChange(*this);
}

void UIWindow::setBounds(const CoreGraphics::CGRect& bounds) {
    transitionToSize({}, true, bounds);
    detail::keyboardWindowFrameDidChange(*this);
}

void UIWindow::transitionToSize(const CoreGraphics::CGRect& frame, bool asBounds, const CoreGraphics::CGRect& bounds) {
    const auto apply = [this, frame, asBounds, bounds] {
        if (asBounds) {
            UIView::setBounds(bounds);
        } else {
            UIView::setFrame(frame);
        }
    };
    const CoreGraphics::CGSize oldSize = this->bounds().size;
    const CoreGraphics::CGSize newSize = (asBounds ? bounds : frame).standardized().size;
    const auto root = installedRoot_.lock();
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
    setup.didEnd = [keep](bool) {};
    const auto coordinator = detail::ControllerTransition::make(std::move(setup));
    for (const auto& controller : visible) controller->viewWillTransition(newSize, coordinator);
    coordinator->start();
}

// MARK: Environment

void UIWindow::setEnvironmentTraits(const UITraitCollection& traits) {
    environmentTraits_ = traits;
    detail::ViewTree::propagateTraits(*this, traits);
}

void UIWindow::setEnvironmentSafeAreaInsets(const UIEdgeInsets& insets) {
    if (insets == environmentSafeAreaInsets_) return;
    environmentSafeAreaInsets_ = insets;
    detail::ViewTree::updateSafeAreas(*this);
}

} // namespace UIKit
