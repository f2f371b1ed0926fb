/*
 * Stores what a navigation bar reads from an item and reports writes to the bar through changed().
 * Setters here assign first and notify second, so a bar called back during the setter already
 * reads the new value. The single-item setters go through the list setters, so one call gives one
 * notification. Values are not compared, so writing an equal one still notifies.
 */
#include "Platform/UIKit/Bars/UINavigationItem.hpp"

#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"

namespace UIKit {

void UINavigationItem::changed() {
    // Locking keeps the bar alive during the call. With no bar, the new value is just stored.
    if (auto bar = navigationBar_.lock()) bar->navigationItemDidChange(*this);
}

void UINavigationItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view) {
    titleView_ = std::move(view);
    changed();
}

void UINavigationItem::setPrompt(std::optional<std::string> prompt) {
    prompt_ = std::move(prompt);
    changed();
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::leftBarButtonItem() const {
    // Absent and empty lists both give null, and front() is never called on an empty vector.
    return leftItems_ && !leftItems_->empty() ? leftItems_->front() : nullptr;
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    if (item) {
        setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>>{std::move(item)});
    } else {
        // Null stores an absent list, not a list holding one null.
        setLeftBarButtonItems(std::nullopt);
    }
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::rightBarButtonItem() const {
    return rightItems_ && !rightItems_->empty() ? rightItems_->front() : nullptr;
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    if (item) {
        setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>>{std::move(item)});
    } else {
        setRightBarButtonItems(std::nullopt);
    }
}

void UINavigationItem::setLeftBarButtonItems(std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> items) {
    // {a, null, b} is stored as {a, b}. A list of nulls ends up empty but present, and repeats
    // stay.
    if (items) std::erase(*items, nullptr);
    leftItems_ = std::move(items);
    changed();
}

void UINavigationItem::setRightBarButtonItems(std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> items) {
    if (items) std::erase(*items, nullptr);
    rightItems_ = std::move(items);
    changed();
}

void UINavigationItem::setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    backBarButtonItem_ = std::move(item);
    changed();
}

void UINavigationItem::setBackButtonTitle(std::optional<std::string> title) {
    backButtonTitle_ = std::move(title);
    changed();
}

void UINavigationItem::setBackButtonDisplayMode(BackButtonDisplayMode mode) {
    backButtonDisplayMode_ = mode;
    changed();
}

void UINavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBackButton_ = hides;
    changed();
}

void UINavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode) {
    largeTitleDisplayMode_ = mode;
    changed();
}

} // namespace UIKit
