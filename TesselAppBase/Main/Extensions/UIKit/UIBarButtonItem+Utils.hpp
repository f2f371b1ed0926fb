#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace TesselAppBase {

// Sets the identifier and hands back the same item, typed as it was given.
template <class Item>
    requires std::is_base_of_v<UIKit::UIBarButtonItem, Item>
const std::shared_ptr<Item>& withAccessibilityIdentifier(const std::shared_ptr<Item>& item, std::string identifier) {
    item->setAccessibilityIdentifier(std::optional<std::string>(std::move(identifier)));
    return item;
}

} // namespace TesselAppBase

namespace TesselAppBase::UIBarButtonItem {

// The size bar button icons are drawn at: 25 wide, 16 high.
constexpr CoreGraphics::CGSize targetIconSize() { return {25, 16}; }

} // namespace TesselAppBase::UIBarButtonItem
