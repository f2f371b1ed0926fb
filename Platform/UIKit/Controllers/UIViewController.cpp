/*
 * Gives a controller its lazily loaded root view, its children, its appearance state and its place
 * in the responder chain. When the root view enters or leaves a window, the rootView hooks begin
 * and end an appearance transition, unless a parent or a presentation is already driving one. The
 * appearance_ state decides which callback may come next, and each change passes from a parent to
 * the children whose views lie inside its own. Containment and appearance calls use
 * shared_from_this(), so a shared_ptr must own the controller before they run.
 */
#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include "Platform/UIKit/Traits/DeviceTraits.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/Detail/PresentationRecord.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "Platform/UIKit/View/ViewTree.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace UIKit {

namespace {

const Foundation::OSLog& controllersLog() {
    static const Foundation::OSLog log("UIKit", "ViewControllers");
    return log;
}

} // namespace

UIViewController::UIViewController() = default;

UIViewController::~UIViewController() {
    // Others may hold the view and keep it alive after the controller, so its link back is cleared
    // here.
    if (view_) view_->setViewControllerResponder({});
}

// MARK: View

const std::shared_ptr<UIView>& UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void UIViewController::loadViewIfNeeded() {
    // A view() asked for inside loadView finds none rather than loading again.
    if (view_ || loadingView_) return;
    // Set while loadView() runs, because an override may call view() before it has set one;
    // without the flag that call would load again without end.
    loadingView_ = true;
    loadView();
    // An override that set no view gets the plain default one, so viewDidLoad() finds a view.
    if (!view_) UIViewController::loadView();
    loadingView_ = false;
    viewDidLoad();
}

void UIViewController::loadView() { setView(make<UIView>(UIScreen::main().bounds())); }

void UIViewController::setView(std::shared_ptr<UIView> view) {
    if (view == view_) return;
    // Another controller may have taken this view over in the meantime; its link must then stay,
    // so only a link to this controller is cleared.
    if (view_ && view_->viewControllerResponder().get() == this) view_->setViewControllerResponder({});
    view_ = std::move(view);
    // weak_from_this() is empty until a shared_ptr owns the controller, so a view set in a
    // constructor would not lead back here.
    if (view_) view_->setViewControllerResponder(weak_from_this());
}

// MARK: Title and bar items

void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    if (navigationItem_) navigationItem_->setTitle(title_);
    if (tabBarItem_) tabBarItem_->setTitle(title_);
}

std::shared_ptr<UINavigationItem> UIViewController::navigationItem() {
    // Reads the stored title_, not the virtual title(), so an override of title() alone does not
    // reach the item.
    if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>(title_);
    return navigationItem_;
}

std::shared_ptr<UITabBarItem> UIViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = std::make_shared<UITabBarItem>();
        tabBarItem_->setTitle(title_);
    }
    return tabBarItem_;
}

void UIViewController::setTabBarItem(std::shared_ptr<UITabBarItem> item) {
    // The new item keeps its own title; title_ reaches it at the next setTitle(). After a null
    // item, tabBarItem() makes a fresh one.
    tabBarItem_ = std::move(item);
    tabBarItemDidChange();
}

void UIViewController::tabBarItemDidChange() {
    // Only the direct parent is asked; a tab bar controller further up is not told from here.
    if (const auto container = parent()) {
        if (const auto tabs = container->asTabBarController()) tabs->childTabBarItemDidChange();
    }
}

// MARK: Appearance

bool UIViewController::isAppearingOrAppeared() const {
    return appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
}

// Returns a new list of owning pointers, so callbacks may add or remove children while a caller
// loops over it. A child whose view is not loaded is left out, and asking does not load it.
std::vector<std::shared_ptr<UIViewController>> UIViewController::childrenInView() const {
    std::vector<std::shared_ptr<UIViewController>> found;
    if (!view_) return found;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendant(*view_)) found.push_back(child);
    }
    return found;
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // A callback may drop the last outside reference to this controller; this one keeps it alive
    // until the children have been told.
    const auto keep = shared_from_this();
    if (isAppearing) {
        if (isAppearingOrAppeared()) return;
        // The state changes before the callback, so an override already sees the new one and a
        // repeated begin from inside it is ignored.
        appearance_ = Appearance::appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (!isAppearingOrAppeared()) return;
        // This also turns round an unfinished appearance: begin(true), begin(false), end gives
        // viewWillAppear, viewWillDisappear, viewDidDisappear, and no viewDidAppear.
        appearance_ = Appearance::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    if (!shouldAutomaticallyForwardAppearanceMethods()) return;
    for (const auto& child : childrenInView()) child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    const auto keep = shared_from_this();
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        // The animated value is the one given to the latest begin that took effect, since the end
        // takes none.
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        // No begin is open, so neither this controller nor its children are told anything.
        return;
    }
    if (!shouldAutomaticallyForwardAppearanceMethods()) return;
    // The list is read afresh, so it may hold a child whose view was added after the begin; if
    // that child never began, its own end does nothing.
    for (const auto& child : childrenInView()) child->endAppearanceTransition();
}

bool UIViewController::followsWindowMoves() const {
    // Someone drives this controller's appearance now (a presentation, a container).
    if (appearance_ == Appearance::appearing || appearance_ == Appearance::disappearing) return false;
    const auto parent = this->parent();
    if (!parent) return true;
    // A custom container calls its children's callbacks itself; a container in a transition
    // forwards its own.
    if (!parent->shouldAutomaticallyForwardAppearanceMethods()) return false;
    // A parent that is appearing or disappearing passes its begin and end to its children, so
    // following the window as well would mix two drivers. With a settled parent, the child's view
    // is moving on its own account.
    return parent->appearance_ == Appearance::appeared || parent->appearance_ == Appearance::disappeared;
}

void UIViewController::rootViewWillMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) {
    if (!followsWindowMoves()) return;
    const Appearance before = appearance_;
    beginAppearanceTransition(newWindow != nullptr, false);
    // Remembers whether the begin took effect. An appeared controller whose view moves straight to
    // another window ignores the begin, so before and after are equal and the did-move sends no
    // end.
    windowMoveBegan_ = appearance_ != before;
}

void UIViewController::rootViewDidMoveToWindow() {
    // The flag is cleared before the end runs, so each begin is ended once, even if a callback
    // moves the view again.
    if (!std::exchange(windowMoveBegan_, false)) return;
    endAppearanceTransition();
}

void UIViewController::rootViewTraitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    traitCollectionDidChange(previous);
}

// MARK: Containment

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    if (!child) return;
    if (child->parent().get() == this) return;
    // Children are held strongly, so a cycle would never be freed, and loops that climb through
    // parents, such as outermostAncestor(), would not finish.
    for (const UIViewController* cursor = this; cursor; cursor = cursor->parent_.lock().get()) {
        if (cursor == child.get()) return; // would make a cycle
    }
    const auto keep = child;
    if (child->parent()) {
        // Moved: it leaves its old parent first, as the platform's.
        child->willMove(nullptr);
        child->removeFromParent();
    }
    children_.push_back(child);
    // The parent is set before willMove() is called, so an override already finds the new one
    // through parent().
    child->parent_ = std::static_pointer_cast<UIViewController>(shared_from_this());
    child->isMovingToParent_ = true;
    child->willMove(std::static_pointer_cast<UIViewController>(shared_from_this()));
}

void UIViewController::removeFromParent() {
    const auto parent = this->parent();
    if (!parent) return;
    // The parent's list may hold the last strong reference, and this controller must outlive its
    // removal from it.
    const auto keep = shared_from_this();
    std::erase_if(parent->children_, [this](const auto& child) { return child.get() == this; });
    parent_.reset();
    // Called after the parent is gone but before the flags are cleared, so an override sees no
    // parent() and can still read isMovingFromParent().
    didMove(nullptr);
    isMovingFromParent_ = false;
    isMovingToParent_ = false;
}

void UIViewController::willMove(const std::shared_ptr<UIViewController>& parent) {
    // Without a parent there is nothing to leave, so a stray call does not set a flag that
    // removeFromParent() would then never clear.
    if (!parent && this->parent()) isMovingFromParent_ = true;
}

void UIViewController::didMove(const std::shared_ptr<UIViewController>& parent) {
    if (parent) isMovingToParent_ = false;
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto cursor = parent(); cursor; cursor = cursor->parent()) {
        if (auto navigation = cursor->asNavigationController()) return navigation;
    }
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto cursor = parent(); cursor; cursor = cursor->parent()) {
        if (auto tabBar = cursor->asTabBarController()) return tabBar;
    }
    return nullptr;
}

// Returns this controller itself when it has no parent. Presenting and dismissing use the result
// as the presentation context.
std::shared_ptr<UIViewController> UIViewController::outermostAncestor() {
    auto cursor = std::static_pointer_cast<UIViewController>(shared_from_this());
    while (auto parent = cursor->parent()) cursor = parent;
    return cursor;
}

// MARK: Transitions, size and traits

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator() const {
    for (const UIViewController* cursor = this; cursor;) {
        // The nearest running transition wins. One that has ended may still be held somewhere, so
        // a live pointer alone is not enough.
        if (auto transition = cursor->transition_.lock(); transition && !transition->hasEnded()) return transition;
        const auto parent = cursor->parent_.lock();
        cursor = parent.get();
    }
    return nullptr;
}

void UIViewController::viewWillTransition(CoreGraphics::CGSize size,
                                          const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
    // A copy, because an override may add or remove children while the loop runs.
    const auto children = children_;
    for (const auto& child : children) {
        if (child->view_ && child->view_->window()) child->viewWillTransition(size, coordinator);
    }
}

UITraitCollection UIViewController::traitCollection() const {
    if (view_) return view_->traitCollection();
    if (auto parent = this->parent()) return parent->traitCollection();
    if (auto presenting = presenting_.lock()) return presenting->traitCollection();
    return detail::deviceTraits();
}

// MARK: Responder chain

namespace {

// The window whose root this controller is. A full-screen presentation takes the root's view out
// of the window, so the window is also found through the controllers presented over it.
std::shared_ptr<UIWindow> windowHoldingAsRoot(const UIViewController& controller) {
    // If root A presents B full screen, A's view is in no window but B's is, and that window's
    // root is A, so A gets the window. Asked about B, the same window is found but its root is not
    // B, so the answer is none and next() goes on to the presenter.
    std::shared_ptr<UIViewController> presented;
    for (const UIViewController* shown = &controller; shown; shown = presented.get()) {
        const std::shared_ptr<UIView> view = shown->viewIfLoaded();
        if (auto window = view ? view->window() : nullptr) {
            return window->rootViewController().get() == &controller ? window : nullptr;
        }
        presented = shown->presentedViewController();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<UIResponder> UIViewController::next() const {
    // The window for its root, then the presenter, then the views: a presented screen's container
    // sits in the window, and going up through it would skip the controllers below.
    if (auto window = windowHoldingAsRoot(*this)) return window;
    if (auto presenting = presenting_.lock()) return presenting;
    return view_ ? view_->superview() : nullptr;
}

void UIViewController::refuse(const std::string& message) const {
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    Foundation::os_log("%{public}@", controllersLog(), Foundation::OSLogType::error, message);
}

std::string UIViewController::debugName() const {
    // With a 64-bit address printed as 0x and 16 digits, the text takes 19 + 18 + 1 = 38
    // characters and the terminator; snprintf would cut anything longer than the buffer.
    char name[48];
    std::snprintf(name, sizeof name, "<UIViewController: %p>", static_cast<const void*>(this));
    return name;
}

} // namespace UIKit
