#pragma once

#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/UIKit/Bars/UIAction.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UIMenu.hpp"
#include "Platform/UIKit/View/Selector.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace LumoCore {

// UIBarButtonItem(icon:target:action:) without a target: a plain item showing the icon's image
// (none when the asset is missing) whose action goes to the first responder that answers it.
// No title, accessibility label, rendering mode or tint is set.
std::shared_ptr<UIKit::UIBarButtonItem> makeUIBarButtonItem(const LumoIcon& icon, std::nullptr_t target,
                                                            std::optional<UIKit::Selector> action);

// The same with a target, held weakly; `callable` is what the action names, run as
// UIBarButtonItem::setTarget runs it.
template <class Target, class Callable>
std::shared_ptr<UIKit::UIBarButtonItem> makeUIBarButtonItem(const LumoIcon& icon, const std::shared_ptr<Target>& target,
                                                            UIKit::Selector action, Callable callable) {
    std::shared_ptr<UIKit::UIBarButtonItem> item = makeUIBarButtonItem(icon, nullptr, std::nullopt);
    item->setTarget(target, std::move(action), std::move(callable));
    return item;
}

// UIBarButtonItem(title:icon:primaryAction:menu:): the platform item of that title, the icon's
// image (no lookup without an icon; none when the asset is missing), action and menu, each as
// given. The platform constructor behind it exists from OS 14 on; callers check.
std::shared_ptr<UIKit::UIBarButtonItem> makeUIBarButtonItem(std::optional<std::string> title,
                                                            const std::optional<LumoIcon>& icon,
                                                            std::shared_ptr<UIKit::UIAction> primaryAction,
                                                            std::shared_ptr<UIKit::UIMenu> menu);

} // namespace LumoCore
