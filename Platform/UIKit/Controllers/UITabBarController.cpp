/*
 * Keeps a list of child controllers, one of them selected, in step with a tab bar and the one
 * child view on show. Taps and the selection setters meet in select(), which marks the bar's item
 * and swaps views through switchShown(); setViewControllers makes the same swap itself when the
 * selected tab leaves the list. Frames follow from tabBarHidden_, which updateTabBarVisibility()
 * works out from the selected controller. Tabs, selection and hiding can all change before the
 * view exists, and loadView then builds from that state.
 */
#include "Platform/UIKit/Controllers/UITabBarController.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Controllers/Detail/ChildTransition.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace detail {
namespace {

const Foundation::OSLog& tabBarControllerLog() {
    static const Foundation::OSLog log("UIKit", "TabBarController");
    return log;
}

bool contains(const std::vector<std::shared_ptr<UIViewController>>& controllers, const UIViewController* controller) {
    return std::any_of(controllers.begin(), controllers.end(), [&](const auto& c) { return c.get() == controller; });
}

} // namespace
} // namespace detail

UITabBarController::UITabBarController() = default;
UITabBarController::~UITabBarController() = default;

// The wiring happens here because shared_from_this() needs an owning shared_ptr, which does not
// exist yet while the constructor runs.
void UITabBarController::setUp() {
    UIViewController::setUp();
    tabBar_ = make<UITabBar>();
    const auto self = std::static_pointer_cast<UITabBarController>(shared_from_this());
    // The bar's delegate is this controller, through its private base.
    tabBar_->setDelegate(std::shared_ptr<UITabBarDelegate>(self, static_cast<UITabBarDelegate*>(self.get())));
}

std::shared_ptr<UITabBarController> UITabBarController::asTabBarController() {
    return std::static_pointer_cast<UITabBarController>(shared_from_this());
}

void UITabBarController::refuseTabs(const std::string& message) const {
    Foundation::os_log("%{public}@", detail::tabBarControllerLog(), Foundation::OSLogType::error, message);
}

// MARK: Tabs

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated) {
    // The whole list is checked before anything changes, so a refusal leaves the old tabs intact.
    // Each entry is searched for only among those before it: in {A, B, A} the third finds the
    // first and the list is refused.
    for (auto at = controllers.begin(); at != controllers.end(); ++at) {
        if (!*at) return refuseTabs("UITabBarController: a null view controller is not a tab");
        if (std::find(controllers.begin(), at, *at) != at) {
            return refuseTabs("UITabBarController: a view controller is one tab at most");
        }
        // Climbs from this controller to the root of its parents, since taking one of them as a
        // child would close a loop in the tree.
        for (const UIViewController* cursor = this; cursor; cursor = cursor->parent().get()) {
            if (cursor == at->get()) {
                return refuseTabs("UITabBarController: a tab bar controller is not a tab of itself or below it");
            }
        }
    }
    const auto self = std::static_pointer_cast<UIViewController>(shared_from_this());
    // The new list is in place before any child callback runs, and the old one is kept to find who
    // leaves. Going from {A, B} to {B, C}, C joins, A leaves and B stays a child throughout; if A
    // was selected, B becomes the selection.
    const std::vector<std::shared_ptr<UIViewController>> old = std::exchange(viewControllers_, std::move(controllers));

    std::vector<std::shared_ptr<UIViewController>> joined;
    for (const auto& controller : viewControllers_) {
        if (controller->parent() == self) continue;
        addChild(controller);
        joined.push_back(controller);
    }

    showItems(animated);

    const auto from = selected_;
    if (!selected_ || !detail::contains(viewControllers_, selected_.get())) {
        selected_ = viewControllers_.empty() ? nullptr : viewControllers_.front();
    }
    tabBar_->setSelectedItem(selected_ ? selected_->tabBarItem() : nullptr);
    // The swap comes before the removals below, so the old selection is still a child while its
    // view goes out.
    if (selected_ != from) switchShown(from, selected_);

    for (const auto& controller : old) {
        if (detail::contains(viewControllers_, controller.get())) continue;
        controller->willMove(nullptr);
        if (const auto& view = controller->viewIfLoaded(); view && view->superview() == viewIfLoaded()) {
            view->removeFromSuperview();
        }
        controller->removeFromParent();
    }
    // Told last, when the items, the selection and the shown view already match the new list.
    for (const auto& controller : joined) controller->didMove(self);
    updateTabBarVisibility(false);
}

// The selection is set again after the items because the replaced item may be the selected tab's
// own.
void UITabBarController::childTabBarItemDidChange() {
    showItems(false);
    tabBar_->setSelectedItem(selected_ ? selected_->tabBarItem() : nullptr);
}

void UITabBarController::showItems(bool animated) {
    std::vector<std::shared_ptr<UITabBarItem>> items;
    items.reserve(viewControllers_.size());
    for (const auto& controller : viewControllers_) items.push_back(controller->tabBarItem());
    tabBar_->setItems(std::move(items), animated);
}

int64_t UITabBarController::selectedIndex() const {
    const auto at = std::find(viewControllers_.begin(), viewControllers_.end(), selected_);
    return at == viewControllers_.end() ? notFound : static_cast<int64_t>(at - viewControllers_.begin());
}

void UITabBarController::setSelectedIndex(int64_t index) {
    // The size is compared as a signed number, so -1 stays below zero. With three tabs 0 to 2
    // pass; notFound is refused like any other index too large.
    if (index < 0 || index >= static_cast<int64_t>(viewControllers_.size())) {
        return refuseTabs("UITabBarController: selected index " + std::to_string(index) + " is out of range");
    }
    select(viewControllers_[static_cast<size_t>(index)]);
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    if (!controller || !detail::contains(viewControllers_, controller.get())) {
        return refuseTabs("UITabBarController: only one of its view controllers can be selected");
    }
    select(controller);
}

void UITabBarController::tabBarDidSelect(UITabBar&, UITabBarItem& item) {
    // Holds this controller until the end, as a delegate may drop the last other reference to it.
    const auto keep = shared_from_this();
    std::shared_ptr<UIViewController> tapped;
    // The item is matched by identity; one that belongs to no tab is ignored.
    for (const auto& controller : viewControllers_) {
        if (controller->tabBarItem().get() == &item) tapped = controller;
    }
    if (!tapped) return;
    const auto delegate = delegate_.lock();
    if (delegate && !delegate->tabBarControllerShouldSelect(*this, *tapped)) {
        // The bar selected the tapped item already: back to the tab that stays.
        tabBar_->setSelectedItem(selected_ ? selected_->tabBarItem() : nullptr);
        return;
    }
    select(tapped);
    // Also reached when the selected tab is tapped again: select() then swaps nothing, but the
    // delegate still hears of the tap.
    if (delegate) delegate->tabBarControllerDidSelect(*this, *tapped);
}

void UITabBarController::select(const std::shared_ptr<UIViewController>& controller) {
    tabBar_->setSelectedItem(controller ? controller->tabBarItem() : nullptr);
    if (controller == selected_) return;
    // selected_ changes before the views do, so callbacks during the swap already read the new
    // selection.
    const auto from = std::exchange(selected_, controller);
    switchShown(from, controller);
    // switchShown() sized the new view by the previous tab's bar state; this works the state out
    // afresh and lays out again.
    updateTabBarVisibility(false);
}

void UITabBarController::switchShown(const std::shared_ptr<UIViewController>& from,
                                     const std::shared_ptr<UIViewController>& to) {
    // Without a view, loadView puts the selected view in.
    if (!isViewLoaded()) return;
    detail::ChildTransition::Setup setup;
    setup.container = std::static_pointer_cast<UIViewController>(shared_from_this());
    setup.from = from;
    setup.to = to;
    setup.containerView = viewIfLoaded();
    setup.animated = false;
    setup.toFinalFrame = contentFrame();
    detail::ChildTransition::run(std::move(setup));
    // The bar stays in front of the content.
    viewIfLoaded()->bringSubviewToFront(tabBar_);
}

// MARK: Hiding the bar

void UITabBarController::updateTabBarVisibility(bool animated) {
    bool hidden = false;
    if (const auto* navigation = dynamic_cast<const UINavigationController*>(selected_.get())) {
        const auto& stack = navigation->viewControllers();
        // One such controller anywhere in the stack is enough, so the bar stays hidden when a
        // screen that does not ask for it is pushed on top. A selected controller of another kind
        // always shows the bar.
        hidden = std::any_of(stack.begin(), stack.end(), [](const auto& c) { return c->hidesBottomBarWhenPushed(); });
    }
    const bool changed = hidden != tabBarHidden_;
    // Stored before the view check, so a change made before loading is picked up by loadView.
    tabBarHidden_ = hidden;
    if (!isViewLoaded()) return;
    tabBar_->setHidden(hidden);
    if (changed && animated) {
        // The bar itself has switched already; what animates is the move to the frames that the
        // new tabBarHidden_ gives.
        UIView::animate(UINavigationController::transitionDuration, [this] { layoutContent(); });
    } else {
        layoutContent();
    }
}

// MARK: View and layout

void UITabBarController::loadView() {
    UIViewController::loadView();
    const auto& view = viewIfLoaded();
    view->addSubview(tabBar_);
    if (selected_) {
        // Loading can be set off inside an animation block, and the first placement should not
        // slide.
        UIView::performWithoutAnimation([&] { selected_->view()->setFrame(contentFrame()); });
        view->insertSubviewBelow(selected_->view(), tabBar_);
    }
    tabBar_->setHidden(tabBarHidden_);
    layoutContent();
}

CGFloat UITabBarController::tabBarHeight() const {
    const auto& view = viewIfLoaded();
    return UITabBar::barHeight + (view ? view->safeAreaInsets().bottom : 0);
}

CGRect UITabBarController::contentFrame() const {
    const auto& view = viewIfLoaded();
    if (!view) return CGRect::zero();
    const CGRect area = view->bounds();
    if (tabBarHidden_) return area;
    // In a view 800 high with a bar of 80 including the safe area, the content gets 720. A bar
    // taller than the view gives 0, not a negative height.
    return {area.origin, {area.size.width, std::max<CGFloat>(0, area.size.height - tabBarHeight())}};
}

void UITabBarController::layoutContent() {
    const auto& view = viewIfLoaded();
    if (!view) return;
    const CGRect area = view->bounds();
    const CGFloat barHeight = tabBarHeight();
    // The bar is placed even while hidden, so it is at the bottom edge when it shows again.
    tabBar_->setFrame({{area.origin.x, area.origin.y + area.size.height - barHeight}, {area.size.width, barHeight}});
    if (selected_) {
        // A selected view that is not loaded, or sits in another view, is left alone.
        if (const auto& shown = selected_->viewIfLoaded(); shown && shown->superview() == view) shown->setFrame(contentFrame());
    }
}

// Frames are computed from the bounds and the safe area, so they are renewed on each layout pass.
void UITabBarController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutContent();
}

// MARK: Appearance: forwarded to the selected controller only

void UITabBarController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (selected_) selected_->beginAppearanceTransition(true, animated);
}

void UITabBarController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (selected_) selected_->endAppearanceTransition();
}

void UITabBarController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (selected_) selected_->beginAppearanceTransition(false, animated);
}

void UITabBarController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    if (selected_) selected_->endAppearanceTransition();
}

} // namespace UIKit
