#include "Platform/UIKit/View/ViewTree.hpp"

#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UIKit/View/ViewLayoutSeam.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <vector>

namespace UIKit::detail {

namespace {

// Windows with a pending pass, run together on the main queue's next turn.
struct PendingPasses {
    bool scheduled = false;
    std::vector<std::weak_ptr<UIWindow>> windows;
};

PendingPasses& pendingPasses() {
    static PendingPasses passes;
    return passes;
}

// Roots of the passes running now: a mark below one of them is handled by that pass's rounds,
// not by another turn (a view that marks itself on every pass would otherwise never let the
// main queue drain).
std::vector<const UIView*>& runningPassRoots() {
    static std::vector<const UIView*> roots;
    return roots;
}

void runPendingPasses() {
    PendingPasses& passes = pendingPasses();
    passes.scheduled = false;
    auto windows = std::move(passes.windows);
    passes.windows.clear();
    for (const auto& weak : windows) {
        if (auto window = weak.lock()) window->layoutIfNeeded();
    }
}

void schedulePass(const std::shared_ptr<UIWindow>& window) {
    PendingPasses& passes = pendingPasses();
    const bool listed = std::any_of(passes.windows.begin(), passes.windows.end(),
                                    [&](const std::weak_ptr<UIWindow>& w) { return w.lock() == window; });
    if (!listed) passes.windows.push_back(window);
    if (passes.scheduled) return;
    passes.scheduled = true;
    Dispatch::DispatchQueue::main().async(&runPendingPasses);
}

void checkMainThread() {
#ifndef NDEBUG
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
#endif
}

template <class F>
void forEachTopDown(UIView& view, const F& f) {
    f(view);
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) forEachTopDown(*subview, f);
}

} // namespace

// Into the list at the index (clamped); its layer goes below the layer of the view after it.
void ViewTree::insertSubview(UIView& superview, const std::shared_ptr<UIView>& view, size_t index) {
    auto& list = superview.subviews_;
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (index + 1 < list.size()) {
        superview.layer_->insertSublayerBelow(view->layer_, *list[index + 1]->layer_);
    } else {
        superview.layer_->addSublayer(view->layer_);
    }
}

void ViewTree::move(const std::shared_ptr<UIView>& viewRef, const std::shared_ptr<UIView>& superviewRef, size_t index) {
    checkMainThread();
    if (!viewRef) return;
    // Copies: the references may point into the lists edited below.
    const std::shared_ptr<UIView> view = viewRef;
    const std::shared_ptr<UIView> superview = superviewRef;
    const std::shared_ptr<UIView> oldSuperview = view->superview_.lock();

    if (superview && superview->isDescendant(*view)) return; // would make a cycle

    if (superview && superview == oldSuperview) {
        // A new place among the same siblings: no move callbacks.
        auto& list = superview->subviews_;
        const auto at = std::find(list.begin(), list.end(), view);
        const size_t old = static_cast<size_t>(at - list.begin());
        if (index > old) --index;
        // Already there: nothing moves and nothing needs layout (a view that keeps one subview at
        // the back from its own layout pass would otherwise ask for layout again and again).
        if (std::min(index, list.size() - 1) == old) return;
        list.erase(at);
        insertSubview(*superview, view, index);
        superview->setNeedsLayout();
        return;
    }

    std::shared_ptr<UIWindow> oldWindow = view->window_.lock();
    std::shared_ptr<UIWindow> newWindow;
    if (superview) {
        newWindow = superview->isWindow_ ? std::static_pointer_cast<UIWindow>(superview) : superview->window_.lock();
    }
    const bool windowChanges = oldWindow != newWindow;
    const UIColorRef oldTint = view->tintColor();

    if (oldSuperview) oldSuperview->willRemoveSubview(view);
    view->willMoveToSuperview(superview);
    if (windowChanges) {
        // A first responder that leaves its window resigns, whatever it answers.
        if (const auto first = oldWindow ? oldWindow->firstResponder() : nullptr) {
            if (const auto* firstView = dynamic_cast<const UIView*>(first.get()); firstView && firstView->isDescendant(*view)) {
                UIResponder::resign(*first, true);
            }
        }
        forEachTopDown(*view, [&](UIView& v) {
            if (auto controller = v.viewController_.lock()) controller->rootViewWillMoveToWindow(newWindow);
            v.willMoveToWindow(newWindow);
        });
    }

    if (oldSuperview) {
        std::erase(oldSuperview->subviews_, view);
        view->layer_->removeFromSuperlayer();
        oldSuperview->setNeedsLayout();
    }
    if (superview) insertSubview(*superview, view, index);
    view->superview_ = superview;

    if (windowChanges) {
        forEachTopDown(*view, [&](UIView& v) { v.window_ = newWindow; });
        // Leaving a window ends the animations of the moved layers (their completions hear false).
        if (oldWindow) view->layer_->removeAllAnimationsInTree();
        if (newWindow) forEachTopDown(*view, [](UIView& v) { AppearanceRegistry::apply(v); });
    }
    if (superview) propagateTraits(*view, superview->traitCollection_);
    if (!equal(oldTint, view->tintColor())) tellTintChanged(*view);
    if (windowChanges) {
        forEachTopDown(*view, [](UIView& v) {
            v.didMoveToWindow();
            if (auto controller = v.viewController_.lock()) controller->rootViewDidMoveToWindow();
        });
    }
    view->didMoveToSuperview();
    if (superview) superview->didAddSubview(view);

    layoutHierarchyDidChange(*view, oldSuperview.get());
    if (windowChanges) updateSafeAreas(*view);
    if (superview) {
        superview->setNeedsLayout();
        if (view->needsLayout_ || view->subtreeNeedsLayout_) noteNeedsLayout(*view);
    }
}

void ViewTree::propagateTraits(UIView& view, const UITraitCollection& inherited) {
    const UITraitCollection& traits = view.isWindow_ ? static_cast<UIWindow&>(view).environmentTraits() : inherited;
    if (traits == view.traitCollection_) return;
    const UITraitCollection previous = view.traitCollection_;
    view.traitCollection_ = traits;
    if (previous.hasDifferentColorAppearance(traits)) view.applyLayerBackgroundColor();
    if (previous.layoutDirection != traits.layoutDirection) layoutDirectionDidChange(view);
    // A root view's controller hears of the change before its view.
    if (auto controller = view.viewController_.lock()) controller->rootViewTraitCollectionDidChange(previous);
    view.traitCollectionDidChange(previous);
    const auto subviews = view.subviews_;
    for (const auto& subview : subviews) propagateTraits(*subview, view.traitCollection_);
}

void ViewTree::tellTintChanged(UIView& view) {
    view.tintColorDidChange();
    const auto subviews = view.subviews_;
    for (const auto& subview : subviews) {
        if (!subview->tintColor_) tellTintChanged(*subview);
    }
}

void ViewTree::updateSafeAreas(UIView& view) {
    const UIEdgeInsets insets = view.safeAreaInsets();
    const bool changed = view.lastSafeAreaInsets_ ? *view.lastSafeAreaInsets_ != insets : insets != UIEdgeInsets::zero();
    view.lastSafeAreaInsets_ = insets;
    if (changed) {
        view.safeAreaInsetsDidChange();
        layoutSafeAreaInsetsDidChange(view);
        view.setNeedsLayout();
    }
    for (size_t i = 0; i < view.subviews_.size(); ++i) {
        const std::shared_ptr<UIView> subview = view.subviews_[i];
        updateSafeAreas(*subview);
    }
}

void ViewTree::noteNeedsLayout(UIView& view) {
    UIView* cursor = &view;
    std::shared_ptr<UIView> parent = view.superview_.lock();
    while (parent) {
        if (parent->subtreeNeedsLayout_) break; // its ancestors know already
        parent->subtreeNeedsLayout_ = true;
        cursor = parent.get();
        parent = parent->superview_.lock();
    }
    if (parent) return;
    for (const UIView* root : runningPassRoots()) {
        if (view.isDescendant(*root)) return;
    }
    if (cursor->isWindow_) {
        schedulePass(std::static_pointer_cast<UIWindow>(cursor->shared_from_this()));
    } else if (auto window = cursor->window_.lock()) {
        schedulePass(window);
    }
}

void ViewTree::runPass(UIView& root) {
    checkMainThread();
    const std::shared_ptr<UIView> keep = std::static_pointer_cast<UIView>(root.shared_from_this());
    // Constraints changed by layoutSubviews, safe areas moved by new frames: a few more rounds
    // until nothing is marked, bounded so that a view that marks itself on every pass stops.
    // Marks left after the last round wait for the next pass something else starts.
    constexpr int maximumRounds = 8;
    runningPassRoots().push_back(&root);
    struct PopRoot {
        ~PopRoot() { runningPassRoots().pop_back(); }
    } popRoot;
    for (int round = 0; round < maximumRounds; ++round) {
        layoutSolve(root);
        // Parents before children. A view removed from its superview by its own layoutSubviews
        // (or by an ancestor's) is not laid out further in this pass: it left the tree.
        struct Sweeper {
            static void run(UIView& view, const UIView* parent) {
                if (view.needsLayout_) {
                    view.needsLayout_ = false;
                    const std::shared_ptr<UIResponder> controller = view.viewController_.lock();
                    if (controller) controller->rootViewWillLayoutSubviews();
                    view.layoutSubviews();
                    if (controller) controller->rootViewDidLayoutSubviews();
                    if (parent && view.superview_.lock().get() != parent) return;
                }
                if (!view.subtreeNeedsLayout_) return;
                view.subtreeNeedsLayout_ = false;
                for (size_t i = 0; i < view.subviews_.size();) {
                    const std::shared_ptr<UIView> child = view.subviews_[i];
                    if (child->needsLayout_ || child->subtreeNeedsLayout_) run(*child, &view);
                    // A child that left (or a sibling inserted before it) shifts the list.
                    if (i < view.subviews_.size() && view.subviews_[i] == child) ++i;
                }
                // Marks made below after their turn passed keep this view on the path.
                for (const auto& child : view.subviews_) {
                    if (child->needsLayout_ || child->subtreeNeedsLayout_) view.subtreeNeedsLayout_ = true;
                }
            }
        };
        Sweeper::run(root, nullptr);
        updateSafeAreas(root);
        if (!root.needsLayout_ && !root.subtreeNeedsLayout_) break;
    }
}

} // namespace UIKit::detail
