#pragma once

#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace LumoCore {

// The traits with another preferred content size category; the unspecified category overrides
// nothing and gives the traits back unchanged.
inline UIKit::UITraitCollection byOverridingContentSizeCategory(const UIKit::UITraitCollection& traits,
                                                                UIKit::UIContentSizeCategory category) {
    if (category == UIKit::UIContentSizeCategory::unspecified) return traits;
    return UIKit::UITraitCollection::traitsFrom({traits, UIKit::UITraitCollection{.preferredContentSizeCategory = category}});
}

} // namespace LumoCore
