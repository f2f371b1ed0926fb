/*
 * Picks the presentation style for sheets by system version first, and looks at the traits only on
 * older systems.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIModalPresentationStyle+Preferred.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"

namespace TesselAppBase::UIModalPresentationStyle {

UIKit::UIModalPresentationStyle preferredStyle(const UIKit::UITraitCollection& on) {
    if (Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({13, 0, 0})) {
        return UIKit::UIModalPresentationStyle::pageSheet;
    }
    // An unspecified width class is not regular, so before version 13 it gets custom as well.
    return on.horizontalSizeClass == UIKit::UIUserInterfaceSizeClass::regular ? UIKit::UIModalPresentationStyle::pageSheet
                                                                                : UIKit::UIModalPresentationStyle::custom;
}

} // namespace TesselAppBase::UIModalPresentationStyle
