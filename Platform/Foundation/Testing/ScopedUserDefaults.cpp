#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/UserDefaultsRegistry.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Foundation::Testing {
namespace {

std::string makeTemporaryFolder() {
    const char* variable = std::getenv("TMPDIR");
    std::string pattern = std::string(variable != nullptr && variable[0] == '/' ? variable : "/tmp") +
                          "/tessel-user-defaults-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        Base::fatalError("cannot make a folder for user defaults: " + std::string(std::strerror(errno)));
    }
    return pattern;
}

} // namespace

ScopedUserDefaults::ScopedUserDefaults() : root_(makeTemporaryFolder()) {
    UserDefaultsRegistry& registry = UserDefaultsRegistry::shared();
    registry.reset();
    previousRoot_ = registry.setRoot(root_);
}

ScopedUserDefaults::~ScopedUserDefaults() {
    UserDefaultsRegistry& registry = UserDefaultsRegistry::shared();
    registry.reset();
    registry.setRoot(std::move(previousRoot_));
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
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
