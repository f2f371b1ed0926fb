/*
 * Gathers the bar button items of both sides into a new vector. Changing that vector leaves the
 * navigation item alone, but the items in it are shared, so changes to them reach the bar.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UINavigationItem+BarButtonItems.hpp"

#include "Platform/UIKit/Bars/UINavigationItem.hpp"

namespace TesselAppBase {

std::vector<std::shared_ptr<UIKit::UIBarButtonItem>> barButtonItems(const UIKit::UINavigationItem& navigationItem) {
    std::vector<std::shared_ptr<UIKit::UIBarButtonItem>> items;
    if (const auto& left = navigationItem.leftBarButtonItems()) items.insert(items.end(), left->begin(), left->end());
    if (const auto& right = navigationItem.rightBarButtonItems()) items.insert(items.end(), right->begin(), right->end());
    return items;
}

} // namespace TesselAppBase
