#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Traits/UIAccessibilityContrast.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Traits/UITraitEnvironmentLayoutDirection.hpp"
#include "Platform/UIKit/Traits/UIUserInterfaceSizeClass.hpp"
#include "Platform/UIKit/Traits/UIUserInterfaceStyle.hpp"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

namespace UIKit {

// The traits of an environment. Every trait may be left unspecified (a display scale of 0 is
// unspecified), so a collection can say one thing only:
//
//     UIKit::UITraitCollection dark{.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark};
//
// A plain value: copies are independent and equality compares every trait.
struct UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::unspecified;
    UIAccessibilityContrast accessibilityContrast = UIAccessibilityContrast::unspecified;
    UIContentSizeCategory preferredContentSizeCategory = UIContentSizeCategory::unspecified;
    CoreGraphics::CGFloat displayScale = 0;
    UITraitEnvironmentLayoutDirection layoutDirection = UITraitEnvironmentLayoutDirection::unspecified;
    UIUserInterfaceSizeClass horizontalSizeClass = UIUserInterfaceSizeClass::unspecified;
    UIUserInterfaceSizeClass verticalSizeClass = UIUserInterfaceSizeClass::unspecified;

    // init(traitsFrom:): every trait from the last collection that specifies it; unspecified
    // where none does.
    static UITraitCollection traitsFrom(std::span<const UITraitCollection> collections);
    static UITraitCollection traitsFrom(std::initializer_list<UITraitCollection> collections) {
        return traitsFrom(std::span<const UITraitCollection>(collections.begin(), collections.size()));
    }

    // Whether a dynamic colour may resolve differently in the other collection: the interface
    // style or the contrast differs. Without another collection there is nothing to keep, so true.
    bool hasDifferentColorAppearance(const std::optional<UITraitCollection>& other) const;

    // The traits that code without an environment of its own reads (a dynamic colour asked for its
    // components, a font scaled without a collection). Kept per thread, as the platform does. Until
    // a thread sets one it reads the device's traits: light, normal contrast, the application's
    // content size category (large until changed), the main screen's scale, the application's
    // layout direction (left to right until changed), compact width and regular height.
    static UITraitCollection current();
    static void setCurrent(const UITraitCollection& collection);
    // Back to the device's traits on this thread.
    static void resetCurrent();
    // performAsCurrent(_:): runs the actions with this collection as the thread's current one,
    // then puts back what was current before (also when they throw).
    void performAsCurrent(const std::function<void()>& actions) const;

    friend bool operator==(const UITraitCollection&, const UITraitCollection&) = default;
};

} // namespace UIKit
