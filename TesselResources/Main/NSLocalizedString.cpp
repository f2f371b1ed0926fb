/*
 * Supplies the shared lookup with what the caller does not pass: the localization of the session's
 * region and the current build type, both read at each call. The short overload forwards to the
 * long one.
 */
#include "TesselResources/Main/NSLocalizedString.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "TesselResources/Main/Detail/Lookup.hpp"

namespace TesselResources {

std::string NSLocalizedString(std::string_view key, std::optional<std::string_view> tableName,
                              const std::shared_ptr<Foundation::Bundle>& bundle, std::string_view /*value*/,
                              std::string_view /*comment*/) {
    const Core::Region region = Core::SessionDataStore::shared()->region();
    return detail::LocalizedString(key, tableName, bundle, region.localization(), Core::BuildType::current());
}

std::string NSLocalizedString(std::string_view key, std::string_view comment) {
    // The main bundle would be passed only to be ignored.
    return NSLocalizedString(key, std::nullopt, nullptr, {}, comment);
}

} // namespace TesselResources
