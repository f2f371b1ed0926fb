#pragma once

#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Foundation {

class StringsTable;

// A folder of resources: an optional Info.plist (XML or binary), <lang>.lproj folders with
// .strings tables, and any other files. Owned by std::shared_ptr; thread-safe.
//
// Resource lookups look exactly where they are told: the bundle's root, or a subfolder of it,
// or, when a localization is named, its <lang>.lproj folder. A name, extension, subfolder or
// localization that is absolute or has a ".." component is refused (absent), so no lookup leaves
// the bundle.
//
// What a bundle reads about itself (Info.plist, its localizations, the preferred ones, which file
// serves each strings table) is read on first use and kept for the object's life, as the
// platform does; a new object reads afresh.
class Bundle {
public:
    // Absent when the path is empty or not a folder. A relative path is taken from the current
    // directory; the stored path is absolute, normalised, without a trailing "/".
    static std::shared_ptr<Bundle> fromPath(std::string_view path);
    // Absent for a URL that is not a file URL, or whose path is not a folder.
    static std::shared_ptr<Bundle> fromURL(const URL& url);
    // bundleWithPath: the one bundle object of the process for that folder, made on first use
    // (absent when the path is not a folder then) and kept for the process. Every spelling of the
    // path (a relative one taken from the current directory) reaches the same object. As the
    // platform does, such a bundle also keeps what it has read: later calls touch no disk, and
    // its lookups at the root (path(), url() without subfolder and localization) answer from the
    // list of the root's entries read at the first of them, so an entry added or removed later
    // is not seen through it. fromPath() bundles look afresh every time.
    static std::shared_ptr<Bundle> withPath(std::string_view path);

    // The application's bundle: the replacement set below, else the folder of the executable.
    static std::shared_ptr<Bundle> main();
    // Replaces what main() answers (a host, or a test: Testing::ScopedMainBundle); null goes back
    // to the executable's folder. Returns the replacement it removes.
    static std::shared_ptr<Bundle> setMain(std::shared_ptr<Bundle> bundle);

    // The bundle <name>.bundle of the shared library (or executable) whose code or data holds
    // `address`, found from the library's location: <build>/lib/lib*.so uses
    // <build>/bundles/<name>.bundle; an install, <prefix>/lib[/<multiarch>]/lib*.so uses
    // <prefix>/share/tessel/<name>.bundle. Absent (and logged) when neither exists. A library
    // passes the address of one of its own objects and its TESSEL_BUNDLE_NAME:
    //
    //     const std::shared_ptr<Foundation::Bundle>& bundle() {
    //         static constexpr char anchor = 0;
    //         static const auto found = Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
    //         return found;
    //     }
    static std::shared_ptr<Bundle> forLibraryContaining(const void* address, std::string_view name);
    // The same search from the path of a library file.
    static std::shared_ptr<Bundle> forLibraryPath(std::string_view libraryPath, std::string_view name);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    const std::string& bundlePath() const { return path_; }
    // A directory file URL.
    URL bundleURL() const;

    // pathForResource:ofType: — the file or folder <name>[.<type>] at the bundle's root, or absent.
    // An absent or empty type means the name is the whole file name.
    std::optional<std::string> path(std::string_view name, std::optional<std::string_view> type) const;
    // URLForResource:withExtension: — as path(), as a file URL (a directory URL for a folder).
    std::optional<URL> url(std::string_view name, std::optional<std::string_view> extension) const;
    // URLForResource:withExtension:subdirectory:localization: — <name>[.<ext>] in
    // [<localization>.lproj/][<subdirectory>/] under the root; with both absent, at the root only.
    std::optional<URL> url(std::string_view name, std::optional<std::string_view> extension,
                           std::optional<std::string_view> subdirectory,
                           std::optional<std::string_view> localization) const;
    // URLsForResourcesWithExtension:subdirectory: — every entry of the root (or the subfolder)
    // whose name ends in ".<ext>" (every entry when the extension is absent or empty), sorted by
    // name; empty when there is none or the folder is missing.
    std::vector<URL> urls(std::optional<std::string_view> extension,
                          std::optional<std::string_view> subdirectory) const;

    // The names of the <name>.lproj folders at the root ("Base" included), sorted.
    const std::vector<std::string>& localizations() const;
    // Info.plist's CFBundleDevelopmentRegion when it is text.
    std::optional<std::string> developmentLocalization() const;
    // The bundle's localizations ordered by the user's preferred languages (Locale's, as they
    // are at first use), then the development localization when the bundle has that folder.
    // Only names from localizations(); empty when none fits.
    const std::vector<std::string>& preferredLocalizations() const;
    // The localizations that serve the preferences, most preferred first. For each preference in
    // order: the localization named exactly by it (ignoring case and "_" against "-"), then those
    // of its shorter forms (zh-Hant-TW, zh-Hant, zh-TW, zh), then any other of its language in the
    // same likely script (pt-PT for pt-BR, never zh-Hans for zh-TW). No duplicates; "Base" is no
    // language and never chosen.
    static std::vector<std::string> preferredLocalizations(std::span<const std::string> localizations,
                                                           std::span<const std::string> preferences);

    // Info.plist's CFBundleIdentifier when it is text.
    std::optional<std::string> bundleIdentifier() const;
    // Info.plist's top-level dictionary; empty when the file is missing, damaged (logged) or not
    // a dictionary (logged).
    const PropertyListValue::Dictionary& infoDictionary() const;
    // objectForInfoDictionaryKey:
    std::optional<PropertyListValue> object(std::string_view key) const;

    // localizedStringForKey:value:table: — the text of key in <table>.strings (absent or empty
    // table: "Localizable"). The file is the first of <root>/<table>.strings, then
    // <loc>.lproj/<table>.strings for each preferred localization, then Base.lproj/<table>.strings.
    // A missing key, table or refused table name gives `value`, or the key when value is empty.
    // Once a table is resolved, a lookup is a hash lookup (two, under a shared lock, for a table
    // other than "Localizable") and allocates only the returned text.
    std::string localizedString(std::string_view key, std::string_view value = {},
                                std::optional<std::string_view> table = std::nullopt) const;

private:
    explicit Bundle(std::string path, bool keepsEntries = false);

    // For a kept bundle: the root's entries (name -> is a folder), read once.
    struct Entries;
    const Entries& entries() const;
    // <root>/<name>[.<extension>] when it exists, from the kept entries or the disk.
    std::optional<std::pair<std::string, bool>> rootResource(std::string_view name,
                                                              std::optional<std::string_view> extension) const;

    // Info.plist, read once.
    struct Info;
    const Info& info() const;
    // The file serving a table (null when there is none), resolved once per table name.
    const StringsTable* table(std::string_view name) const;
    const StringsTable* resolveTable(std::string_view name) const;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    std::string path_;
    bool keepsEntries_;
    mutable std::once_flag entriesOnce_;
    mutable std::unique_ptr<Entries> entries_;

    mutable std::once_flag infoOnce_;
    mutable std::unique_ptr<Info> info_;
    mutable std::once_flag localizationsOnce_;
    mutable std::vector<std::string> localizations_;
    mutable std::once_flag preferredOnce_;
    mutable std::vector<std::string> preferredLocalizations_;

    // The default table, read without a lock once resolved (a table with no file is an empty one).
    mutable std::atomic<const StringsTable*> defaultTable_{nullptr};
    mutable std::shared_mutex tablesMutex_;
    mutable std::unordered_map<std::string, const StringsTable*, Hash, std::equal_to<>> tables_;
};

} // namespace Foundation
