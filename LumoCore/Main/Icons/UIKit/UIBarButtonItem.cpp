/*
 * Builds bar button items around an icon's image, with either a target and action or a title,
 * action and menu. The function without a target also serves the header's template, which passes
 * no action and then sets its own target on the returned item.
 */
#include "LumoCore/Main/Icons/UIKit/UIBarButtonItem.hpp"

#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"

namespace LumoCore {

std::shared_ptr<UIKit::UIBarButtonItem> makeUIBarButtonItem(const LumoIcon& icon, std::nullptr_t,
                                                            std::optional<UIKit::Selector> action) {
    auto item = std::make_shared<UIKit::UIBarButtonItem>(makeUIImage(icon, std::nullopt),
                                                         UIKit::UIBarButtonItem::Style::plain);
    item->setTarget(nullptr, std::move(action));
    return item;
}

std::shared_ptr<UIKit::UIBarButtonItem> makeUIBarButtonItem(std::optional<std::string> title,
                                                            const std::optional<LumoIcon>& icon,
                                                            std::shared_ptr<UIKit::UIAction> primaryAction,
                                                            std::shared_ptr<UIKit::UIMenu> menu) {
    // The icon is dereferenced only when present; without one the item is built from a null image
    // and the other arguments.
    UIKit::UIImageRef image = icon ? makeUIImage(*icon, std::nullopt) : nullptr;
    return std::make_shared<UIKit::UIBarButtonItem>(std::move(title), std::move(image), std::move(primaryAction),
                                                    std::move(menu));
}

} // namespace LumoCore
