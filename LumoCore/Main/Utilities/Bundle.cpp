#include "LumoCore/Main/Utilities/Bundle.hpp"

namespace LumoCore::Bundle {

const std::shared_ptr<Foundation::Bundle>& framework() {
    // The anchor lies in this library, so the lookup finds this library's bundle, never the host's.
    static constexpr BundleClass anchor;
    static const auto bundle = Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
    return bundle;
}

} // namespace LumoCore::Bundle
