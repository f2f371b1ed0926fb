/*
 * Holds the shared key instance, built on the first call and handed out by reference after that.
 */
#include "Platform/UIKit/Application/UIApplicationOpenExternalURLOptionsKey.hpp"

namespace UIKit {

const UIApplicationOpenExternalURLOptionsKey& UIApplicationOpenExternalURLOptionsKey::universalLinksOnly() {
    static const UIApplicationOpenExternalURLOptionsKey key("UIApplicationOpenURLOptionUniversalLinksOnly");
    return key;
}

} // namespace UIKit
