#pragma once

#include "Frameworks/Core/Main/Concepts/CarrierType.hpp"
#include "Frameworks/Core/Main/Concepts/RegionDetector.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Frameworks/Core/Main/Configurations/SystemInformation.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/System/OperatingSystemVersion.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core {

// What the app knows about itself and the device: versions, machine, carriers, build type and
// locale; and what follows from them: the version texts, the API client's user agent and a
// region guess for a first launch.
struct AppEnvironmentInformation {
    enum class VersionFormat : std::uint8_t { display, tracking };
    using Uname = std::function<int(SystemInformation&)>;

    Foundation::OperatingSystemVersion operatingSystemVersion;
    std::string operatingSystemVersionString;
    std::optional<std::string> machineIdentifier;
    std::string platform;
    std::optional<std::string> lastAppVersion;
    std::string appVersion;
    std::string appBuildVersion;
    std::string appBundleIdentifier;
    std::vector<std::shared_ptr<const CarrierType>> networkCarriers;
    BuildType buildType;
    Foundation::Locale systemLocale;

    AppEnvironmentInformation(Foundation::OperatingSystemVersion operatingSystemVersion,
                              std::string operatingSystemVersionString, std::optional<std::string> machineIdentifier,
                              std::string platform, std::optional<std::string> lastAppVersion, std::string appVersion,
                              std::string appBuildVersion, std::string appBundleIdentifier,
                              std::vector<std::shared_ptr<const CarrierType>> networkCarriers, BuildType buildType,
                              Foundation::Locale systemLocale);
    // Every other field from the running process, read at this call: the process information's
    // system version, the system's uname, the main bundle's versions and identifier (empty when
    // missing), no carriers, BuildType::current() and the current locale.
    AppEnvironmentInformation(std::string platform, std::optional<std::string> lastAppVersion);

    // The system version as the device reports it: "17.0", with the patch number when not 0.
    static std::string getOperatingSystemVersionString();
    // The machine field of the record the function fills, decoded as ASCII and without control
    // characters at either end (so without its trailing zero bytes); may be empty. Absent when the
    // function returns a status other than 0 or the bytes are not ASCII.
    static std::optional<std::string> getMachineIdentifier(const Uname& uname = SystemInformation::uname);
    // Always empty: this platform reports no carriers.
    static std::vector<std::shared_ptr<const CarrierType>> getNetworkCarriers();

    // tracking: the version alone for the App Store build, else "<version>-<lower-cased name>";
    // display: "<version> (<build>) - <name>" for every build type.
    std::string formattedAppVersion(VersionFormat format) const;
    // "<bundle id>/<tracking version>; <platform>/<system version>; <machine or unknown>; <carrier>;"
    // where the carrier part is the first carrier's name with "!*'();:@&=+$,/?%#[]" and control
    // characters percent-encoded (empty when there is none, or it is not UTF-8).
    std::string userAgent() const;
    // The detection of a RegionDetector over the system locale and the first carrier.
    std::optional<RegionDetector::Detection> regionDetection() const;

    // Test factory with neutral defaults (defined in the testing support).
    static AppEnvironmentInformation fake(
        Foundation::OperatingSystemVersion operatingSystemVersion = {0, 0, 0},
        std::string operatingSystemVersionString = {}, std::optional<std::string> machineIdentifier = std::nullopt,
        std::string platform = "iOS", std::optional<std::string> lastAppVersion = std::nullopt,
        std::string appVersion = {}, std::string appBuildVersion = {}, std::string appBundleIdentifier = {},
        std::vector<std::shared_ptr<const CarrierType>> networkCarriers = {}, BuildType buildType = BuildType::release,
        Foundation::Locale systemLocale = Foundation::Locale("en_US_POSIX"));
};

} // namespace Core
