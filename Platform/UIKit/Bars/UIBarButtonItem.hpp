#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Bars/UIAction.hpp"
#include "Platform/UIKit/Bars/UIBarItem.hpp"
#include "Platform/UIKit/Bars/UIBarItemAppearance.hpp"
#include "Platform/UIKit/Bars/UIMenu.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace UIKit {

class UIResponder;
class UIView;

// A button on a navigation bar: a title or an image (or a custom view of the caller's), sending
// its primary action, its target-action or opening its menu when tapped. Made with
// std::make_shared; main thread only.
//
// Target-action has the shape of UIControl's: the target is held weakly and the callable runs as
// callable(target, item) or callable(target); a target that is gone is never called. No target
// sends the selector to the first responder that answers it. An item with a custom view sends
// nothing itself: the custom view handles its touches.
class UIBarButtonItem : public UIBarItem {
public:
    enum class Style : std::uint8_t { plain, done };

    UIBarButtonItem() = default;
    // init(title:style:target:action:) and init(image:style:target:action:) without a target.
    UIBarButtonItem(std::optional<std::string> title, Style style);
    UIBarButtonItem(UIImageRef image, Style style);
    // init(customView:).
    explicit UIBarButtonItem(std::shared_ptr<UIView> customView);
    // init(title:image:primaryAction:menu:).
    UIBarButtonItem(std::optional<std::string> title, UIImageRef image, std::shared_ptr<UIAction> primaryAction,
                    std::shared_ptr<UIMenu> menu);
    ~UIBarButtonItem() override;

    Style style() const { return style_; }
    void setStyle(Style style);
    const std::shared_ptr<UIView>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<UIView> view);
    // A fixed width; 0 sizes the item to its content.
    CoreGraphics::CGFloat width() const { return width_; }
    void setWidth(CoreGraphics::CGFloat width);
    const UIColorRef& tintColor() const { return tintColor_; }
    void setTintColor(UIColorRef color);

    const std::shared_ptr<UIAction>& primaryAction() const { return primaryAction_; }
    void setPrimaryAction(std::shared_ptr<UIAction> action);
    const std::shared_ptr<UIMenu>& menu() const { return menu_; }
    void setMenu(std::shared_ptr<UIMenu> menu);

    // MARK: Target-action

    template <class Target, class Action>
        requires std::invocable<Action&, Target&, UIBarButtonItem&> || std::invocable<Action&, Target&>
    void setTarget(const std::weak_ptr<Target>& target, Selector action, Action callable) {
        std::shared_ptr<Target> locked = target.lock();
        setErasedTarget(std::weak_ptr<void>(locked), locked ? std::optional<Selector>(std::move(action)) : std::nullopt,
                        [callable = std::move(callable)](void* object, UIBarButtonItem& sender) mutable {
                            Target& typed = *static_cast<Target*>(object);
                            if constexpr (std::invocable<Action&, Target&, UIBarButtonItem&>) {
                                std::invoke(callable, typed, sender);
                            } else {
                                std::invoke(callable, typed);
                            }
                        });
    }
    template <class Target, class Action>
    void setTarget(const std::shared_ptr<Target>& target, Selector action, Action callable) {
        setTarget(std::weak_ptr<Target>(target), std::move(action), std::move(callable));
    }
    // A member function of a class derived from the target's type.
    template <class Target, class Owner, class Result, class... Arguments>
        requires(!std::same_as<Owner, Target>) && std::derived_from<Owner, Target>
    void setTarget(const std::weak_ptr<Target>& target, Selector action, Result (Owner::*member)(Arguments...)) {
        setTarget(target, std::move(action), [member](Target& object, UIBarButtonItem& sender) {
            auto* owner = dynamic_cast<Owner*>(&object);
            if (!owner) return;
            if constexpr (std::invocable<decltype(member), Owner&, UIBarButtonItem&>) {
                std::invoke(member, *owner, sender);
            } else {
                std::invoke(member, *owner);
            }
        });
    }
    // No target: the action goes to the first responder that answers it.
    void setTarget(std::nullptr_t, std::optional<Selector> action);

    // The live target (null when none was given or it is gone) and the action.
    std::shared_ptr<void> target() const { return target_.lock(); }
    const std::optional<Selector>& action() const { return action_; }

    // What a tap on the item's view in a bar does: nothing when disabled or when the item has a
    // custom view; else the primary action; else, with a menu, opens it (answers true); else
    // the target-action. `sender` is the item's view, where the first responder's search
    // starts when there is no target. Answers whether the menu is to be shown.
    bool performTap(UIResponder* sender);

    // MARK: Appearance

    static UIBarItemAppearance<UIBarButtonItem> appearance() { return UIBarItemAppearance<UIBarButtonItem>(); }
    static UIBarItemAppearance<UIBarButtonItem> appearance(std::initializer_list<UIAppearanceClass> containers) {
        return UIBarItemAppearance<UIBarButtonItem>(std::vector<UIAppearanceClass>(containers));
    }

private:
    using ErasedAction = std::function<void(void*, UIBarButtonItem&)>;
    void setErasedTarget(std::weak_ptr<void> target, std::optional<Selector> action, ErasedAction invoke);

    Style style_ = Style::plain;
    std::shared_ptr<UIView> customView_;
    CoreGraphics::CGFloat width_ = 0;
    UIColorRef tintColor_;
    std::shared_ptr<UIAction> primaryAction_;
    std::shared_ptr<UIMenu> menu_;
    std::weak_ptr<void> target_;
    bool hasTarget_ = false;
    std::optional<Selector> action_;
    ErasedAction invoke_;
};

} // namespace UIKit
