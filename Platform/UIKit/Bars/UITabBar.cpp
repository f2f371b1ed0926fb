/*
 * Keeps one button per item and a single selection, both held by the bar. setItems() filters the
 * items and matches buttons to them, so buttons_ and items_ share indexes, which layoutSubviews()
 * turns into columns. Selection changes come from setSelectedItem() or, for taps, itemTapped(),
 * and both refresh the buttons. Only the tap path calls the delegate.
 */
#include "Platform/UIKit/Bars/UITabBar.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Bars/Detail/TabBarButton.hpp"
#include "Platform/UIKit/Bars/UITabBarDelegate.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

namespace detail {
namespace {

const Foundation::OSLog& tabBarLog() {
    static const Foundation::OSLog log("UIKit", "TabBar");
    return log;
}

} // namespace
} // namespace detail

UITabBar::UITabBar() = default;
UITabBar::UITabBar(const CoreGraphics::CGRect& frame) : UIView(frame) {}
UITabBar::~UITabBar() = default;

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool) {
    std::vector<std::shared_ptr<UITabBarItem>> kept;
    kept.reserve(items.size());
    for (auto& item : items) {
        // The first occurrence wins, so {a, null, b, a} becomes {a, b}.
        if (item && std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(std::move(item));
    }
    items_ = std::move(kept);
    // Done before the buttons are refreshed below, so none is drawn against a selection that has
    // left the bar.
    if (selectedItem_ && std::find(items_.begin(), items_.end(), selectedItem_) == items_.end()) selectedItem_.reset();

    std::vector<std::shared_ptr<detail::TabBarButton>> buttons;
    buttons.reserve(items_.size());
    for (const auto& item : items_) {
        // A button is matched by item identity, so an item that stays keeps its view even when its
        // position changes.
        auto found = std::find_if(buttons_.begin(), buttons_.end(), [&](const auto& button) { return button->item() == item; });
        // shared_from_this() needs a bar already owned by a shared_ptr, so items cannot be set
        // from a constructor.
        buttons.push_back(found != buttons_.end()
                              ? *found
                              : make<detail::TabBarButton>(item, std::static_pointer_cast<UITabBar>(shared_from_this())));
    }
    // Runs while buttons_ still holds the old list; after the move below, dropped buttons could no
    // longer be found and would stay in the view.
    for (const auto& old : buttons_) {
        if (std::find(buttons.begin(), buttons.end(), old) == buttons.end()) old->removeFromSuperview();
    }
    buttons_ = std::move(buttons);
    // Subview order is the items' order.
    for (const auto& button : buttons_) {
        // Taking a kept button out lets addSubview() append it again, so going from {a, b} to {b,
        // a} also reorders the subviews.
        if (button->superview().get() == this) button->removeFromSuperview();
        addSubview(button);
    }
    refreshButtons();
    setNeedsLayout();
}

void UITabBar::setSelectedItem(std::shared_ptr<UITabBarItem> item) {
    if (item && std::find(items_.begin(), items_.end(), item) == items_.end()) {
        Foundation::os_log("%{public}@", detail::tabBarLog(), Foundation::OSLogType::error,
                           std::string("UITabBar: an item that is not on the bar is not selected"));
        return;
    }
    selectedItem_ = std::move(item);
    refreshButtons();
}

void UITabBar::setUnselectedItemTintColor(UIColorRef color) {
    unselectedItemTintColor_ = std::move(color);
    refreshButtons();
}

// The temporary lock ends on return, so the pointer is valid only while someone else owns the
// delegate.
UITabBarDelegate* UITabBar::delegate() const { return delegate_.lock().get(); }

std::vector<std::shared_ptr<UIControl>> UITabBar::itemViews() const {
    return {buttons_.begin(), buttons_.end()};
}

std::shared_ptr<UIControl> UITabBar::itemView(const UITabBarItem& item) const {
    auto found = std::find_if(buttons_.begin(), buttons_.end(), [&](const auto& button) { return button->item().get() == &item; });
    return found == buttons_.end() ? nullptr : *found;
}

void UITabBar::itemTapped(const std::shared_ptr<UITabBarItem>& item) {
    if (!item->isEnabled()) return;
    // Selection and buttons are updated before the delegate is called, so it already sees the new
    // selectedItem().
    selectedItem_ = item;
    refreshButtons();
    if (auto delegate = delegate_.lock()) delegate->tabBarDidSelect(*this, *item);
}

void UITabBar::refreshButtons() {
    for (const auto& button : buttons_) button->refresh();
}

void UITabBar::tintColorDidChange() {
    UIView::tintColorDidChange();
    refreshButtons();
}

CGSize UITabBar::sizeThatFits(CGSize size) const { return {size.width, barHeight}; }

CGSize UITabBar::intrinsicContentSize() const { return {noIntrinsicMetric, barHeight}; }

void UITabBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Also keeps the division below from having a zero count.
    if (buttons_.empty()) return;
    const auto area = bounds();
    const CGFloat width = area.size.width / static_cast<CGFloat>(buttons_.size());
    // A taller bar keeps its buttons in the top 49 points; a shorter one shrinks them to its
    // height.
    const CGFloat height = std::min(area.size.height, barHeight);
    const bool rightToLeft = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    for (size_t index = 0; index < buttons_.size(); ++index) {
        // With three buttons, right to left puts index 0 in column 2. At a bar width of 300 its x
        // offset is 200.
        const size_t column = rightToLeft ? buttons_.size() - 1 - index : index;
        buttons_[index]->setFrame({{area.origin.x + width * static_cast<CGFloat>(column), area.origin.y}, {width, height}});
    }
}

} // namespace UIKit
