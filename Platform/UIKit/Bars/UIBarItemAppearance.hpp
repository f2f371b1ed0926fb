#pragma once

#include "Platform/UIKit/Bars/Detail/BarItemView.hpp"
#include "Platform/UIKit/Bars/UIBarItem.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace UIKit {

// The appearance proxy of a bar item class. A bar item is no view, so its values are recorded
// with the view proxies under the view a bar makes for the item, and reach the item when that
// view enters a window (the item is then shown in a bar): same rules as for views (containers
// are the bar and its ancestors; the most specific value wins; a value the item set itself
// stays).
template <class T>
class UIBarItemAppearance {
public:
    explicit UIBarItemAppearance(std::vector<UIAppearanceClass> containers = {}) : containers_(std::move(containers)) {}

    void setTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes, UIControlState state) const {
        detail::AppearanceRegistry::record(itemClass(), containers_, UIBarItem::titleTextAttributesProperty(state),
                                           [attributes = std::move(attributes), state](UIView& view) {
                                               const auto* host = dynamic_cast<const detail::BarItemView*>(&view);
                                               if (auto* item = host ? dynamic_cast<T*>(host->shownBarItem()) : nullptr) {
                                                   item->setTitleTextAttributes(attributes, state);
                                               }
                                           });
    }

private:
    static UIAppearanceClass itemClass() {
        return {typeid(T), &detail::viewShowsBarItemOf<T>, &detail::throwNullPointerOf<T>, &detail::catchesPointerAs<T>};
    }

    std::vector<UIAppearanceClass> containers_;
};

// The proxy of any bar item class (a subclass of UIBarButtonItem, UITabBarItem), optionally
// limited to bars inside the containers.
template <class T>
UIBarItemAppearance<T> barItemAppearance(std::initializer_list<UIAppearanceClass> whenContainedInInstancesOf = {}) {
    return UIBarItemAppearance<T>(std::vector<UIAppearanceClass>(whenContainedInInstancesOf));
}

} // namespace UIKit
