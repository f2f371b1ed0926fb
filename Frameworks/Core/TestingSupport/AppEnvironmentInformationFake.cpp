/*
 * Builds an AppEnvironmentInformation purely from the caller's arguments, so that a test decides
 * the system, device and app details itself.
 */
#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"

#include <utility>

namespace Core {

AppEnvironmentInformation AppEnvironmentInformation::fake(
    Foundation::OperatingSystemVersion operatingSystemVersion_, std::string operatingSystemVersionString_,
    std::optional<std::string> machineIdentifier_, std::string platform_, std::optional<std::string> lastAppVersion_,
    std::string appVersion_, std::string appBuildVersion_, std::string appBundleIdentifier_,
    std::vector<std::shared_ptr<const CarrierType>> networkCarriers_, BuildType buildType_,
    Foundation::Locale systemLocale_) {
    // The arguments go on in parameter order. The app version, build version and bundle identifier
    // are neighbouring strings, so swapping two of them would still compile and only show up as
    // wrong values.
    return AppEnvironmentInformation(operatingSystemVersion_, std::move(operatingSystemVersionString_),
                                     std::move(machineIdentifier_), std::move(platform_), std::move(lastAppVersion_),
                                     std::move(appVersion_), std::move(appBuildVersion_),
                                     std::move(appBundleIdentifier_), std::move(networkCarriers_), buildType_,
                                     std::move(systemLocale_));
}

} // namespace Core
