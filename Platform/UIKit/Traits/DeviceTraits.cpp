/*
 * Assembles a collection with no trait left unspecified by this code's own choices: style,
 * contrast and size classes are fixed, the rest is read from the application and the screen. The
 * result is a snapshot that later changes do not reach.
 */
#include "Platform/UIKit/Traits/DeviceTraits.hpp"

#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/Traits/ApplicationContentSizeCategory.hpp"
#include "Platform/UIKit/Traits/ApplicationLayoutDirection.hpp"

namespace UIKit::detail {

UITraitCollection deviceTraits() {
    // Direction has a separate enum as a trait, so it is mapped; whatever is not rightToLeft
    // becomes leftToRight.
    const bool rightToLeft = applicationLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    return {
        .userInterfaceStyle = UIUserInterfaceStyle::light,
        .accessibilityContrast = UIAccessibilityContrast::normal,
        .preferredContentSizeCategory = applicationContentSizeCategory(),
        .displayScale = UIScreen::main().scale(),
        .layoutDirection = rightToLeft ? UITraitEnvironmentLayoutDirection::rightToLeft
                                       : UITraitEnvironmentLayoutDirection::leftToRight,
        .horizontalSizeClass = UIUserInterfaceSizeClass::compact,
        .verticalSizeClass = UIUserInterfaceSizeClass::regular,
    };
}

} // namespace UIKit::detail
