/*
 * Takes a snapshot of the app and the device and derives the version texts, the user agent and a
 * region guess from it. The short constructor reads the running process and the main bundle, then
 * delegates to the full one, which stores its arguments unchecked. The derived methods work from
 * the stored fields and do not ask the system again. userAgent() builds on the tracking form of
 * formattedAppVersion() and on the carrier name escaping.
 */
#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <string_view>
#include <utility>

namespace Core {

namespace {

// A missing bundle, a missing key and a value that is not a string all end as empty text, so
// callers cannot tell them apart.
std::string mainBundleText(std::string_view key) {
    const auto bundle = Foundation::Bundle::main();
    if (!bundle) return {};
    const auto value = bundle->object(key);
    if (const auto* text = value ? value->as<std::string>() : nullptr) return *text;
    return {};
}

std::string mainBundleIdentifier() {
    const auto bundle = Foundation::Bundle::main();
    if (!bundle) return {};
    return bundle->bundleIdentifier().value_or(std::string{});
}

// The set includes the percent sign itself, so a literal % becomes %25 and cannot be mistaken for
// the start of an escape.
constexpr std::string_view escapedInCarrierName = "!*'();:@&=+$,/?%#[]";

// Writes the high half of the byte first: 0x2F becomes %2F. The byte is unsigned so that the shift
// gives an index from 0 to 15.
void appendEscape(std::string& out, unsigned char byte) {
    constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

// The nineteen characters, and the control characters (C0, DEL and C1) that would let a carrier
// name break the header, are escaped; everything else stays as it is. Empty for text that is not
// UTF-8.
std::string encodedCarrierName(std::string_view name) {
    std::string out;
    if (!Foundation::isValidUTF8(name)) return out;
    out.reserve(name.size());
    // Working byte by byte cannot split a character, because in valid UTF-8 an ASCII byte never
    // occurs inside a longer sequence. As an example, "A/B;C" becomes "A%2FB%3BC".
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F || escapedInCarrierName.find(name[i]) != std::string_view::npos) {
            appendEscape(out, byte);
        } else if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
            // U+0080 to U+009F (valid UTF-8, so the next byte is a continuation byte).
            appendEscape(out, byte);
            // Advancing i here consumes the second byte, so the loop does not visit it again.
            // U+0085, bytes C2 85, becomes %C2%85, while U+00A0, bytes C2 A0, is above the range
            // and stays as it is.
            appendEscape(out, static_cast<unsigned char>(name[++i]));
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace

AppEnvironmentInformation::AppEnvironmentInformation(
    Foundation::OperatingSystemVersion operatingSystemVersion_, std::string operatingSystemVersionString_,
    std::optional<std::string> machineIdentifier_, std::string platform_, std::optional<std::string> lastAppVersion_,
    std::string appVersion_, std::string appBuildVersion_, std::string appBundleIdentifier_,
    std::vector<std::shared_ptr<const CarrierType>> networkCarriers_, BuildType buildType_,
    Foundation::Locale systemLocale_)
    : operatingSystemVersion(operatingSystemVersion_),
      operatingSystemVersionString(std::move(operatingSystemVersionString_)),
      machineIdentifier(std::move(machineIdentifier_)),
      platform(std::move(platform_)),
      lastAppVersion(std::move(lastAppVersion_)),
      appVersion(std::move(appVersion_)),
      appBuildVersion(std::move(appBuildVersion_)),
      appBundleIdentifier(std::move(appBundleIdentifier_)),
      networkCarriers(std::move(networkCarriers_)),
      buildType(buildType_),
      systemLocale(std::move(systemLocale_)) {}

AppEnvironmentInformation::AppEnvironmentInformation(std::string platform_, std::optional<std::string> lastAppVersion_)
    : AppEnvironmentInformation(Foundation::ProcessInfo::processInfo().operatingSystemVersion(),
                                getOperatingSystemVersionString(), getMachineIdentifier(), std::move(platform_),
                                std::move(lastAppVersion_), mainBundleText("CFBundleShortVersionString"),
                                mainBundleText("CFBundleVersion"), mainBundleIdentifier(), getNetworkCarriers(),
                                BuildType::current(), Foundation::Locale::current()) {}

std::string AppEnvironmentInformation::getOperatingSystemVersionString() {
    const auto version = Foundation::ProcessInfo::processInfo().operatingSystemVersion();
    std::string text = std::to_string(version.majorVersion) + "." + std::to_string(version.minorVersion);
    if (version.patchVersion != 0) text += "." + std::to_string(version.patchVersion);
    return text;
}

std::optional<std::string> AppEnvironmentInformation::getMachineIdentifier(const Uname& uname) {
    // The record starts zeroed, so bytes the function does not fill are zeros that the final trim
    // removes.
    SystemInformation record{};
    // An empty function object counts as a failure and is not called.
    if (!uname || uname(record) != 0) return std::nullopt;
    // The view spans the whole fixed-size field and does not stop at the first zero byte.
    const std::string_view machine(record.machine.data(), record.machine.size());
    for (char c : machine)
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    return Foundation::trimmingControlCharacters(machine);
}

std::vector<std::shared_ptr<const CarrierType>> AppEnvironmentInformation::getNetworkCarriers() { return {}; }

// With version 3.2, build 41 and a build type named Beta, tracking gives "3.2-beta" and display
// gives "3.2 (41) - Beta". For the App Store build tracking is just "3.2".
std::string AppEnvironmentInformation::formattedAppVersion(VersionFormat format) const {
    std::string text = appVersion;
    switch (format) {
    case VersionFormat::tracking:
        if (!buildType.isForAppStore()) {
            text += '-';
            text += Foundation::lowercased(buildType.name());
        }
        break;
    case VersionFormat::display:
        text += " (";
        text += appBuildVersion;
        text += ") - ";
        text += buildType.name();
        break;
    }
    return text;
}

std::string AppEnvironmentInformation::userAgent() const {
    std::string carrier;
    // Only the first carrier counts, and a null entry is treated like having none.
    if (!networkCarriers.empty() && networkCarriers.front()) {
        if (const auto name = networkCarriers.front()->carrierName()) carrier = encodedCarrierName(*name);
    }
    const std::string tracking = formattedAppVersion(VersionFormat::tracking);
    const std::string_view machine = machineIdentifier ? std::string_view(*machineIdentifier) : "unknown";

    std::string agent;
    agent.reserve(appBundleIdentifier.size() + tracking.size() + platform.size() +
                  operatingSystemVersionString.size() + machine.size() + carrier.size() + 8);
    // The separators are written even around an empty carrier, so the number of parts stays the
    // same: without machine and carrier the text ends in "; unknown; ;".
    agent.append(appBundleIdentifier).append("/").append(tracking);
    agent.append("; ").append(platform).append("/").append(operatingSystemVersionString);
    agent.append("; ").append(machine);
    agent.append("; ").append(carrier);
    agent.append(";");
    return agent;
}

// With no carriers, as getNetworkCarriers() reports, the system locale alone supplies the country,
// and the result is absent if it has no region code.
std::optional<RegionDetector::Detection> AppEnvironmentInformation::regionDetection() const {
    const RegionDetector detector(systemLocale, networkCarriers.empty() ? nullptr : networkCarriers.front());
    return detector.detect();
}

} // namespace Core
