/*
 * Combines the region's writing direction with the stored forced setting into one answer, isRTL(),
 * from which both alignment methods pick an absolute side. The static methods forward to one
 * helper shared by the whole process, while a helper built directly can be given its own region
 * provider and preferences.
 */
#include "TesselAppBase/Main/Session/LayoutHelper.hpp"

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "TesselAppBase/Main/Session/UserDefaults+ApplicationStandard.hpp"
#include "TesselAppBase/Main/Session/UserDefaultsKey+AdminTools.hpp"
#include "TesselAppBase/Main/Utilities/CurrentRegionProvider.hpp"
#include "TesselAppBase/Main/Utilities/SessionDataStoreRegionProvider.hpp"

#include <utility>

namespace TesselAppBase {

namespace detail {

const LayoutHelper& defaultLayoutHelper() {
    // Built inside the first call, which also makes applicationStandard() create the preferences
    // if nothing has asked for them yet.
    static const LayoutHelper helper(std::make_shared<SessionDataStoreRegionProvider>(Core::SessionDataStore::shared()),
                                     UserDefaults::applicationStandard());
    return helper;
}

} // namespace detail

LayoutHelper::LayoutHelper(std::shared_ptr<const CurrentRegionProvider> regionProvider,
                           std::shared_ptr<Foundation::UserDefaults> userDefaults)
    : regionProvider(std::move(regionProvider)), userDefaults(std::move(userDefaults)) {}

bool LayoutHelper::isRTL() const {
    // The setting can add right to left but not take it away: a stored true turns a left-to-right
    // region around, while a stored false leaves a right-to-left region as it is.
    const bool forced = Keystash::UserDefaults::X(userDefaults).object(UserDefaults::Key::forcedRTLEnabled()).value_or(false);
    return regionProvider->region().localization().isRTL() || forced;
}

UIKit::NSTextAlignment LayoutHelper::leadingTextAlignment() const {
    return isRTL() ? UIKit::NSTextAlignment::right : UIKit::NSTextAlignment::left;
}

UIKit::NSTextAlignment LayoutHelper::trailingTextAlignment() const {
    return isRTL() ? UIKit::NSTextAlignment::left : UIKit::NSTextAlignment::right;
}

bool LayoutHelper::defaultIsRTL() { return detail::defaultLayoutHelper().isRTL(); }

UIKit::NSTextAlignment LayoutHelper::defaultLeadingTextAlignment() {
    return detail::defaultLayoutHelper().leadingTextAlignment();
}

UIKit::NSTextAlignment LayoutHelper::defaultTrailingTextAlignment() {
    return detail::defaultLayoutHelper().trailingTextAlignment();
}

} // namespace TesselAppBase
