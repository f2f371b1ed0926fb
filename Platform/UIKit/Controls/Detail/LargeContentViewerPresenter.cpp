#include "Platform/UIKit/Controls/Detail/LargeContentViewerPresenter.hpp"

#include "Platform/UIKit/Controls/Detail/LargeContentViewerHUD.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Gestures/UILongPressGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"
#include "Platform/UIKit/View/UITouch.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace UIKit::detail {

namespace {

bool hasLargeContentViewerInteraction(const UIView& view) {
    const auto& interactions = view.interactions();
    return std::any_of(interactions.begin(), interactions.end(), [](const auto& interaction) {
        return dynamic_cast<const UILargeContentViewerInteraction*>(interaction.get()) != nullptr;
    });
}

// The item a touch on the view is for: the nearest view from it up that shows large content,
// when it or a view above it has the interaction, so that the finger finds the items of other
// interactions too.
std::shared_ptr<UIView> itemFrom(std::shared_ptr<UIView> view) {
    std::shared_ptr<UIView> item;
    for (; view; view = view->superview()) {
        if (!item && view->showsLargeContentViewer()) item = view;
        if (item && hasLargeContentViewerInteraction(*view)) return item;
    }
    return nullptr;
}

std::shared_ptr<UIView> itemAt(UIWindow& window, CoreGraphics::CGPoint pointInWindow) {
    return itemFrom(window.hitTest(pointInWindow, nullptr));
}

// The viewer is for text sizes that the controls' own text does not follow all the way.
bool isAtAccessibilityTextSize(const UIWindow& window) {
    return window.traitCollection().preferredContentSizeCategory.isAccessibilityCategory();
}

} // namespace

LargeContentViewerPresenter::LargeContentViewerPresenter() = default;
// A view that goes while its viewer is up takes the viewer with it.
LargeContentViewerPresenter::~LargeContentViewerPresenter() {
    if (hud_) hud_->hide();
}

std::shared_ptr<LargeContentViewerPresenter> LargeContentViewerPresenter::make() {
    std::shared_ptr<LargeContentViewerPresenter> presenter(new LargeContentViewerPresenter());
    presenter->press_ = UIKit::make<UILongPressGestureRecognizer>();
    presenter->press_->setDelegate(presenter);
    presenter->press_->addTarget(presenter, &LargeContentViewerPresenter::pressDidChange);
    return presenter;
}

void LargeContentViewerPresenter::attach(UIView& view) { view.addGestureRecognizer(press_); }

void LargeContentViewerPresenter::detach(UIView& view) {
    view.removeGestureRecognizer(press_);
    hide();
}

void LargeContentViewerPresenter::hide() {
    if (hud_) hud_->hide();
    shownItem_.reset();
}

bool LargeContentViewerPresenter::gestureRecognizerShouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch) {
    const std::shared_ptr<UIView> view = recognizer.view();
    const std::shared_ptr<UIWindow> window = view ? view->window() : nullptr;
    // The touch was hit-tested on its way here: its view is where the item search starts.
    return window && isAtAccessibilityTextSize(*window) && itemFrom(touch.view());
}

bool LargeContentViewerPresenter::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    const std::shared_ptr<UIView> view = recognizer.view();
    const std::shared_ptr<UIWindow> window = view ? view->window() : nullptr;
    return window && isAtAccessibilityTextSize(*window) && itemAt(*window, recognizer.location(nullptr));
}

void LargeContentViewerPresenter::pressDidChange(UIGestureRecognizer& recognizer) {
    const std::shared_ptr<UIView> view = recognizer.view();
    const std::shared_ptr<UIWindow> window = view ? view->window() : nullptr;
    const UIGestureRecognizerState state = recognizer.state();
    if (!window || state == UIGestureRecognizerState::cancelled || state == UIGestureRecognizerState::failed) {
        hide();
        return;
    }
    const std::shared_ptr<UIView> item = itemAt(*window, recognizer.location(nullptr));
    if (state == UIGestureRecognizerState::ended) {
        hide();
        // The lift is the item's tap: the control's touch was cancelled when the viewer showed.
        if (auto* control = dynamic_cast<UIControl*>(item.get()); control && control->isEnabled()) {
            control->sendActions(control->touchUpInsideEvents());
        }
        return;
    }
    // Between items the last one stays up, so the preview does not flicker on the gaps.
    if (!item) return;
    if (item != shownItem_.lock() || state == UIGestureRecognizerState::began) {
        shownItem_ = item;
        // Made at the first show: every bar button and tab has a presenter, few ever show.
        if (!hud_) hud_ = UIKit::make<LargeContentViewerHUD>();
        hud_->show(*item, *window);
    }
}

} // namespace UIKit::detail
