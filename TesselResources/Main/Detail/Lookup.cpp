#include "TesselResources/Main/Detail/Lookup.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"

#include <atomic>
#include <optional>

namespace TesselResources::detail {

namespace {

constinit std::atomic<const std::shared_ptr<Foundation::Bundle>*> resourcesOverride{nullptr};

// The last localization folder this thread resolved, for the localization and resources bundle
// it was resolved in. Every text of a screen asks for the same one, so it is kept until either
// changes (the session's region, a test's resources); kept per thread, it needs no lock. The
// default localization's folder, which release builds fall back to, has a slot of its own.
struct ResolvedFolder {
    // Held so that its address cannot come back as another bundle's.
    std::shared_ptr<Foundation::Bundle> resources;
    std::optional<Core::Localization> localization;
    std::shared_ptr<Foundation::Bundle> folder;
};

struct ResolvedFolders {
    ResolvedFolder requested;
    ResolvedFolder fallback;
};

// One thread-local object, so that a lookup pays for one thread-local access.
ResolvedFolders& resolvedFolders() {
    thread_local ResolvedFolders folders;
    return folders;
}

// A copy of a localization shares its locale's state, so one identifier object means one
// identifier; the kept copy holds that state, so its address cannot come back for another.
bool sameLocalization(const Core::Localization& kept, const Core::Localization& asked) {
    return &kept.localeIdentifier() == &asked.localeIdentifier() || kept == asked;
}

const std::shared_ptr<Foundation::Bundle>& keptLocalizationBundle(ResolvedFolder& last,
                                                                  const std::shared_ptr<Foundation::Bundle>& resources,
                                                                  const Core::Localization& localization) {
    if (!last.localization || last.resources != resources || !sameLocalization(*last.localization, localization)) {
        last.folder = localizationBundle(resources, localization);
        last.resources = resources;
        last.localization = localization;
    }
    return last.folder;
}

} // namespace

const std::shared_ptr<Foundation::Bundle>& resourcesBundle() {
    if (const auto* replacement = resourcesOverride.load(std::memory_order_acquire)) return *replacement;
    return R::detail::hostingBundle();
}

const std::shared_ptr<Foundation::Bundle>* setResourcesBundleOverride(const std::shared_ptr<Foundation::Bundle>* bundle) {
    return resourcesOverride.exchange(bundle, std::memory_order_acq_rel);
}

std::string languageIdentifier(const Core::Localization& localization) {
    std::string identifier = localization.languageCode();
    if (const auto& script = localization.scriptCode()) {
        identifier += '-';
        identifier += *script;
    }
    if (const auto& region = localization.regionCode()) {
        identifier += '-';
        identifier += *region;
    }
    return identifier;
}

std::shared_ptr<Foundation::Bundle> localizationBundle(const std::shared_ptr<Foundation::Bundle>& resources,
                                                       const Core::Localization& localization) {
    if (!resources) return nullptr;
    const auto path = resources->path(languageIdentifier(localization), "lproj");
    if (!path) return nullptr;
    return Foundation::Bundle::withPath(*path);
}

std::string LocalizedString(std::string_view key, std::optional<std::string_view> tableName,
                            const std::shared_ptr<Foundation::Bundle>& /*bundle*/, const Core::Localization& localization,
                            Core::BuildType buildType) {
    const auto& resources = resourcesBundle();
    ResolvedFolders& kept = resolvedFolders();
    if (const auto& folder = keptLocalizationBundle(kept.requested, resources, localization)) {
        std::string text = folder->localizedString(key, fallbackProbe, tableName);
        if (text != fallbackProbe) return text;
    }
    switch (buildType) {
    case Core::BuildType::deploygateBeta:
    case Core::BuildType::deploygatePR:
    case Core::BuildType::local:
        return std::string(key);
    case Core::BuildType::release:
    case Core::BuildType::deploygateRC:
        break;
    }
    if (const auto& fallback = keptLocalizationBundle(kept.fallback, resources, Core::Localization::default_()))
        return fallback->localizedString(key, key, tableName);
    return std::string(key);
}

} // namespace TesselResources::detail
