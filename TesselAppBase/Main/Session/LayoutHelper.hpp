#pragma once

#include "Platform/UIKit/Text/NSTextAlignment.hpp"

#include <memory>

namespace Foundation {
class UserDefaults;
}

namespace TesselAppBase {

class CurrentRegionProvider;

// Right to left and the absolute alignments that count as leading and trailing, decided by the
// session's region and the developer setting "KTForcedRTLEnabled", read afresh at every call.
struct LayoutHelper {
    std::shared_ptr<const CurrentRegionProvider> regionProvider;
    std::shared_ptr<Foundation::UserDefaults> userDefaults;

    LayoutHelper(std::shared_ptr<const CurrentRegionProvider> regionProvider,
                 std::shared_ptr<Foundation::UserDefaults> userDefaults);

    // The region's localization is right to left, or the setting is on (absent is off).
    bool isRTL() const;
    // right when isRTL(), else left; never natural.
    UIKit::NSTextAlignment leadingTextAlignment() const;
    // left when isRTL(), else right.
    UIKit::NSTextAlignment trailingTextAlignment() const;

    // The same for the process's helper over SessionDataStore::shared() and the application's
    // preferences (UserDefaults::applicationStandard()), made once on first use.
    static bool defaultIsRTL();
    static UIKit::NSTextAlignment defaultLeadingTextAlignment();
    static UIKit::NSTextAlignment defaultTrailingTextAlignment();
};

} // namespace TesselAppBase
