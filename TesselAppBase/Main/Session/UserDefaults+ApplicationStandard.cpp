/*
 * Picks the user defaults the app runs on and, for UI tests, prepares a separate emptied suite, so
 * that values left by an earlier run do not carry over.
 */
#include "TesselAppBase/Main/Session/UserDefaults+ApplicationStandard.hpp"

#include "Platform/Base/Assertions.hpp"

#include <string>
#include <utility>

namespace TesselAppBase::UserDefaults {

namespace {

std::shared_ptr<Foundation::UserDefaults> makeUserDefaultsForTesting() {
    // Read before the erasure, set after it, so the launch arguments survive.
    Foundation::UserDefaults::Dictionary arguments =
        Foundation::UserDefaults::standard()->volatileDomain(Foundation::UserDefaults::argumentDomain);

    std::shared_ptr<Foundation::UserDefaults> defaults = Foundation::UserDefaults::fromSuiteName(uiTestingSuiteName);
    if (!defaults) {
        std::string message = "Unable to create an instance of UserDefaults using the suite name of '";
        message.append(uiTestingSuiteName).append("'.");
        Base::assertionFailure(message);
        // Reached only if the assertion returns; the run then uses the standard defaults as they
        // are, with nothing erased.
        return Foundation::UserDefaults::standard();
    }
    defaults->removePersistentDomain(uiTestingSuiteName);
    defaults->setVolatileDomain(std::move(arguments), Foundation::UserDefaults::argumentDomain);
    return defaults;
}

} // namespace

const std::shared_ptr<Foundation::UserDefaults>& applicationStandard() {
    // Initialized once even if several threads make the first call together, so the erasure under
    // UI tests cannot repeat through this path.
    static const std::shared_ptr<Foundation::UserDefaults> defaults = createUserDefaults();
    return defaults;
}

std::shared_ptr<Foundation::UserDefaults> createUserDefaults(bool isTesting) {
    if (isTesting) return makeUserDefaultsForTesting();
    return Foundation::UserDefaults::standard();
}

} // namespace TesselAppBase::UserDefaults
