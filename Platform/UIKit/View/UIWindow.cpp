/*
 * Keeps track of the key window and carries changes of a window's visibility, size, traits and
 * safe area on to its root view, the view tree and the keyboard. The setters store or apply the
 * new state first and notify afterwards.
 */
#include "Platform/UIKit/View/UIWindow.hpp"

#include "Platform/UIKit/Traits/DeviceTraits.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/ViewKeyboardSeam.hpp"
#include "Platform/UIKit/View/KeyWindow.hpp"
#include "Platform/UIKit/View/ViewTree.hpp"

namespace UIKit {

namespace {
// One slot for all windows. It is weak, so being key does not keep a window alive.
std::weak_ptr<UIWindow>& keyWindowSlot() {
    static std::weak_ptr<UIWindow> window;
    return window;
}
} // namespace

std::shared_ptr<UIWindow> detail::keyWindow() { return keyWindowSlot().lock(); }

UIWindow::UIWindow() : UIWindow(CoreGraphics::CGRect::zero()) {}

UIWindow::UIWindow(const CoreGraphics::CGRect& frame) : UIView(frame), environmentTraits_(detail::deviceTraits()) {
    isWindow_ = true;
    traitCollection_ = environmentTraits_;
    // Hidden until shown, as the platform's.
    layer().setHidden(true);
}

UIWindow::~UIWindow() = default;

bool UIWindow::isKeyWindow() const { return keyWindowSlot().lock().get() == this; }

// Needs a window already owned by a shared_ptr, so it cannot be called from a constructor.
void UIWindow::makeKey() { keyWindowSlot() = std::static_pointer_cast<UIWindow>(shared_from_this()); }

// Key first, so that isKeyWindow() is already true when the root view goes in.
void UIWindow::makeKeyAndVisible() {
    makeKey();
    setHidden(false);
}

// The base call comes first because the installation depends on the window being shown.
void UIWindow::setHidden(bool hidden) {
    UIView::setHidden(hidden);
    if (!hidden) installRootViewIfShown();
}


std::shared_ptr<UIResponder> UIWindow::firstResponder() const {
    auto responder = firstResponder_.lock();
    // One that left the window is first no longer.
    if (responder && responder->responderWindow().get() != this) return nullptr;
    return responder;
}

// The flag tells transitionToSize which rectangle counts; the other is passed empty.
void UIWindow::setFrame(const CoreGraphics::CGRect& frame) {
    transitionToSize(frame, false, {});
    detail::keyboardWindowFrameDidChange(*this);
}

void UIWindow::setBounds(const CoreGraphics::CGRect& bounds) {
    transitionToSize({}, true, bounds);
    detail::keyboardWindowFrameDidChange(*this);
}

// MARK: Environment

void UIWindow::setEnvironmentTraits(const UITraitCollection& traits) {
    environmentTraits_ = traits;
    detail::ViewTree::propagateTraits(*this, traits);
}

void UIWindow::setEnvironmentSafeAreaInsets(const UIEdgeInsets& insets) {
    // Equal insets end here, without a walk through the tree.
    if (insets == environmentSafeAreaInsets_) return;
    environmentSafeAreaInsets_ = insets;
    detail::ViewTree::updateSafeAreas(*this);
}

} // namespace UIKit
