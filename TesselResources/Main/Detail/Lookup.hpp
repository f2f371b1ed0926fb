#pragma once

#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {
class Bundle;
}

// The region-aware lookup behind every text of the framework. Internal to TesselResources.
namespace TesselResources::detail {

// What a table lookup answers for a missing key, so that a missing key can be told from a found one.
inline constexpr std::string_view fallbackProbe = "__FALLBACK__";

// The bundle the lookups read: the framework's own (R's hosting bundle), or the one a test put in
// its place (Testing::ScopedResourcesBundle). Null only when the framework's bundle is missing.
const std::shared_ptr<Foundation::Bundle>& resourcesBundle();
// For Testing::ScopedResourcesBundle: the replacement (null: none), kept alive by the caller.
// Returns the one it replaces.
const std::shared_ptr<Foundation::Bundle>* setResourcesBundleOverride(const std::shared_ptr<Foundation::Bundle>* bundle);

// The language code, then "-" and the script code, then "-" and the region code, each when there.
std::string languageIdentifier(const Core::Localization& localization);

// The localization's folder inside `resources`, opened as a bundle; null when there is none.
std::shared_ptr<Foundation::Bundle> localizationBundle(const std::shared_ptr<Foundation::Bundle>& resources,
                                                       const Core::Localization& localization);

// The text of key in the localization's table (absent: "Localizable") of the resources bundle; when
// there is none, the key (beta, PR and local builds) or the default localization's text (release
// and RC builds, the key when that is missing too). `bundle` plays no part.
std::string LocalizedString(std::string_view key, std::optional<std::string_view> tableName,
                            const std::shared_ptr<Foundation::Bundle>& bundle, const Core::Localization& localization,
                            Core::BuildType buildType);

} // namespace TesselResources::detail
