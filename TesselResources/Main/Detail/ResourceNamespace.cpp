/*
 * Picks the bundle folder and the locale for a table of texts, given the caller's languages. The
 * search turns the first language into a short list of localizations and takes the first whose
 * folder opens and holds the table, then tries the bundle itself. The hosting bundle and the
 * application locale are function-local statics, so each is computed once, on first use, and a
 * later change of preferences does not reach them.
 */
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselResources/Main/Detail/Lookup.hpp"

#include <algorithm>

namespace TesselResources::R::detail {

namespace {

constexpr std::string_view baseLocalization = "Base";

// Exact, case-sensitive comparison: "pt-br" does not match a declared "pt-BR".
bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool holdsTable(const Foundation::Bundle& bundle, std::string_view tableName) {
    return bundle.url(tableName, "strings") || bundle.url(tableName, "stringsdict");
}

} // namespace

const std::shared_ptr<Foundation::Bundle>& hostingBundle() {
    // Static, so that its address lies inside this library's image, not on the stack; that address
    // is what the bundle is found by.
    static constexpr char anchor = 0;
    // The process's one object for that folder, as the platform hands out for a class's bundle.
    static const std::shared_ptr<Foundation::Bundle> bundle = [] {
        const auto found = Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
        // A null result is kept as well: the search is not repeated later in the process.
        return found ? Foundation::Bundle::withPath(found->bundlePath()) : nullptr;
    }();
    return bundle;
}

Foundation::Locale applicationLocale(const Foundation::Bundle* hosting) {
    if (hosting) {
        const auto& preferred = hosting->preferredLocalizations();
        if (!preferred.empty()) return Foundation::Locale(preferred.front());
    }
    return Foundation::Locale::current();
}

const Foundation::Locale& applicationLocale() {
    static const Foundation::Locale locale = applicationLocale(hostingBundle().get());
    return locale;
}

// With "pt-BR" and "pt" declared and "en" as development localization, a first language of "pt-BR"
// gives pt-BR, Base, pt, en; if only "pt" is declared, pt, Base, en; if neither is, just en. A
// name may appear twice, which only repeats a failed try.
std::vector<std::string> localeCandidates(const Foundation::Bundle& hosting,
                                          std::span<const std::string> preferredLanguages) {
    const auto& declared = hosting.localizations();
    std::vector<std::string> candidates;
    // Only the first language counts. Caller text becomes a candidate only once the bundle is
    // known to declare it.
    if (!preferredLanguages.empty()) {
        const Foundation::Locale first(preferredLanguages.front());
        const auto& language = first.languageCode();
        const bool languageDeclared = language && contains(declared, *language);
        if (contains(declared, first.identifier())) {
            candidates.push_back(first.identifier());
            if (languageDeclared) candidates.push_back(*language);
        } else if (languageDeclared) {
            candidates.push_back(*language);
        }
    }
    const auto development = hosting.developmentLocalization();
    // Base goes right after the best match, ahead of the bare language. The check keeps begin() +
    // 1 within the vector, and leaves Base out when the caller's language matched nothing.
    if (!candidates.empty()) candidates.insert(candidates.begin() + 1, std::string(baseLocalization));
    if (development) candidates.push_back(*development);
    return candidates;
}

std::optional<LocaleBundle> localeBundle(const std::shared_ptr<Foundation::Bundle>& hosting,
                                         const Foundation::Locale& fallbackLocale, std::string_view tableName,
                                         std::span<const std::string> preferredLanguages) {
    if (!hosting) return std::nullopt;
    for (const auto& candidate : localeCandidates(*hosting, preferredLanguages)) {
        const auto location = hosting->url(candidate, "lproj");
        if (!location) continue;
        auto folder = Foundation::Bundle::fromURL(*location);
        // A folder without this table does not end the search, so two tables can resolve to
        // different localizations for the same caller.
        if (!folder || !holdsTable(*folder, tableName)) continue;
        return LocaleBundle{Foundation::Locale(candidate), std::move(folder)};
    }
    if (hosting->url(tableName, "strings", std::nullopt, std::nullopt) ||
        hosting->url(tableName, "stringsdict", std::nullopt, std::nullopt))
        return LocaleBundle{fallbackLocale, hosting};
    return std::nullopt;
}

std::optional<LocaleBundle> localeBundle(std::string_view tableName, std::span<const std::string> preferredLanguages) {
    // A replacement set for tests changes the bundle searched, but not the fallback locale, which
    // still comes from the hosting bundle.
    return localeBundle(TesselResources::detail::resourcesBundle(), applicationLocale(), tableName, preferredLanguages);
}

} // namespace TesselResources::R::detail

namespace TesselResources::R::intern {
void validate() {}
} // namespace TesselResources::R::intern
