/*
 * Stores what a bar button shows and does, and decides what a tap leads to. Setters for its look,
 * primary action and menu end with itemDidChange so that the view showing it can update; the
 * target setters do not, as they change only where a tap goes. A tap takes one route by fixed
 * priority, and performTap returns true just when the caller has a menu to handle.
 */
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"

#include "Platform/UIKit/Controls/UIActionRouting.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, Style style) : style_(style) {
    UIBarItem::setTitle(std::move(title));
}

UIBarButtonItem::UIBarButtonItem(UIImageRef image, Style style) : style_(style) { UIBarItem::setImage(std::move(image)); }

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIView> customView) : customView_(std::move(customView)) {}

// Title and image are used as passed; unlike in setPrimaryAction, nothing is taken from the action
// here.
UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, UIImageRef image,
                                 std::shared_ptr<UIAction> primaryAction, std::shared_ptr<UIMenu> menu)
    : primaryAction_(std::move(primaryAction)), menu_(std::move(menu)) {
    UIBarItem::setTitle(std::move(title));
    UIBarItem::setImage(std::move(image));
}

UIBarButtonItem::~UIBarButtonItem() = default;

void UIBarButtonItem::setStyle(Style style) {
    style_ = style;
    itemDidChange();
}

void UIBarButtonItem::setCustomView(std::shared_ptr<UIView> view) {
    customView_ = std::move(view);
    itemDidChange();
}

void UIBarButtonItem::setWidth(CoreGraphics::CGFloat width) {
    width_ = width;
    itemDidChange();
}

void UIBarButtonItem::setTintColor(UIColorRef color) {
    tintColor_ = std::move(color);
    itemDidChange();
}

void UIBarButtonItem::setPrimaryAction(std::shared_ptr<UIAction> action) {
    primaryAction_ = std::move(action);
    // The platform's primary action brings its title and image along.
    if (primaryAction_) {
        UIBarItem::setTitle(primaryAction_->title());
        // An action without an image leaves the item's image in place, while its title replaces
        // the old one.
        if (primaryAction_->image()) UIBarItem::setImage(primaryAction_->image());
    }
    itemDidChange();
}

void UIBarButtonItem::setMenu(std::shared_ptr<UIMenu> menu) {
    menu_ = std::move(menu);
    itemDidChange();
}

void UIBarButtonItem::setErasedTarget(std::weak_ptr<void> target, std::optional<Selector> action, ErasedAction invoke) {
    target_ = std::move(target);
    // Remembers that a target was given, since an expired weak pointer locks to null just like one
    // never set, and performTap must tell them apart.
    hasTarget_ = action.has_value();
    action_ = std::move(action);
    invoke_ = hasTarget_ ? std::move(invoke) : ErasedAction();
}

void UIBarButtonItem::setTarget(std::nullptr_t, std::optional<Selector> action) {
    target_.reset();
    hasTarget_ = false;
    action_ = std::move(action);
    invoke_ = {};
}

bool UIBarButtonItem::performTap(UIResponder* sender) {
    if (!isEnabled() || customView_) return false;
    if (primaryAction_) {
        const std::shared_ptr<UIAction> action = primaryAction_;
        action->perform();
        return false;
    }
    // A menu outranks the target and action, which are then not called on a tap.
    if (menu_) return true;
    if (!action_) return false;
    if (hasTarget_) {
        // A target that is gone is never called, nor replaced by the first responder.
        std::shared_ptr<void> target = target_.lock();
        if (!target) return false;
        // Copied, as the called code may set a new target and overwrite the stored function while
        // it is running.
        ErasedAction invoke = invoke_;
        invoke(target.get(), *this);
    } else {
        UIActionRouting::sendToFirstResponder(*action_, sender, nullptr);
    }
    return false;
}

} // namespace UIKit
