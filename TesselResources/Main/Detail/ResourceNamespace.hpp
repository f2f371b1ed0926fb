#pragma once

#include "Platform/Foundation/Text/Locale.hpp"
#include "TesselResources/Main/Detail/LocaleBundle.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Foundation {
class Bundle;
}

// The members of R that only its catalogues use.
namespace TesselResources::R::detail {

// The framework's own bundle (TesselResources.bundle beside its library), found on first use and
// kept for the process. Null only when the bundle is missing from the installation.
const std::shared_ptr<Foundation::Bundle>& hostingBundle();

// The locale of the hosting bundle's first preferred localization, or the current locale (as at
// first use) when it prefers none. Fixed at first use.
const Foundation::Locale& applicationLocale();
// The rule behind it, for any bundle (null: none).
Foundation::Locale applicationLocale(const Foundation::Bundle* hosting);

// A locale and a localization bundle for the first of the caller's languages, searched in the
// framework's bundle (or its test replacement): the first candidate folder holding the table as
// "strings" or "stringsdict", else the bundle itself when it holds the table outside every folder
// (with applicationLocale()), else nothing.
std::optional<LocaleBundle> localeBundle(std::string_view tableName, std::span<const std::string> preferredLanguages);

// The same search in a given hosting bundle, with the locale to use when the bundle itself holds
// the table.
std::optional<LocaleBundle> localeBundle(const std::shared_ptr<Foundation::Bundle>& hosting,
                                         const Foundation::Locale& fallbackLocale, std::string_view tableName,
                                         std::span<const std::string> preferredLanguages);

// The localizations tried, in order, for those languages (the candidates of the search above).
std::vector<std::string> localeCandidates(const Foundation::Bundle& hosting,
                                          std::span<const std::string> preferredLanguages);

} // namespace TesselResources::R::detail

namespace TesselResources::R::intern {
// Nothing to check: always succeeds.
void validate();
} // namespace TesselResources::R::intern
