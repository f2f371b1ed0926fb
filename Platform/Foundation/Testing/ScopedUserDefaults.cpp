/*
 * Points the shared defaults registry at a temporary folder and back again, with a reset before
 * each switch so that no suite made under one root lives on under the other.
 */
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include "Platform/Foundation/UserDefaults/UserDefaultsRegistry.hpp"

namespace Foundation::Testing {

ScopedUserDefaults::ScopedUserDefaults() {
    UserDefaultsRegistry& registry = UserDefaultsRegistry::shared();
    // Finishes pending writes and drops the suites while their own root is still set.
    registry.reset();
    previousRoot_ = registry.setRoot(root_);
}

ScopedUserDefaults::~ScopedUserDefaults() {
    UserDefaultsRegistry& registry = UserDefaultsRegistry::shared();
    registry.reset();
    registry.setRoot(std::move(previousRoot_));
    // The folder itself goes with its member, after this.
}

std::string ScopedUserDefaults::filePath(std::string_view domainName) const {
    return root_ + "/" + std::string(domainName) + ".plist";
}

void ScopedUserDefaults::relaunch() {
    UserDefaultsRegistry::shared().reset();
}

void ScopedUserDefaults::finishPendingWrites() {
    UserDefaultsRegistry::shared().finishPendingWrites();
}

} // namespace Foundation::Testing
