/*
 * Finds a folder's resources, localized strings and Info.plist values. Bundles come from fromPath,
 * which builds a new object per call and asks the disk on each root lookup, or from withPath,
 * which shares objects across the process and lists the root folder once per object. Root entries,
 * localizations, language preferences and info are filled on first use under their own once flags
 * and then stay fixed, so later readers need no lock for them. A string lookup runs from
 * localizedString through table to resolveTable, which draws on preferredLocalizations, and that
 * on localizations and info.
 */
#include "Platform/Foundation/System/Bundle.hpp"

#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/System/StringsFile.hpp"

#include <unicode/uloc.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Foundation {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view defaultTable = "Localizable";
// Not a language: preference matching skips it, and resolveTable tries it after the preferred
// localizations unless it is already among them.
constexpr std::string_view baseLocalization = "Base";

const OSLog& log() {
    static const OSLog handle("tessel.foundation", "Bundle");
    return handle;
}

// Follows symbolic links, so a link to a folder counts as a folder and a dangling link as nothing
// at all.
bool statPath(const std::string& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    return statPath(path, status) && S_ISDIR(status.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return statPath(path, status) && S_ISREG(status.st_mode);
}

// A relative path that stays inside its folder: non-empty components, none of them "..", no NUL.
// A leading "/" (an absolute path), a trailing "/" and "//" make an empty component.
bool isContainedRelativePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For "img/a.png" the first part is "img" and start becomes 4; no further slash is found,
        // so the rest, "a.png", is the last part. For "img/" start becomes 4, the length of the
        // text, where substr still gives an empty part and the path is refused.
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty() || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// One path component: contained, without "/".
bool isContainedName(std::string_view name) {
    return isContainedRelativePath(name) && name.find('/') == std::string_view::npos;
}

// Absolute, lexically normal, no trailing "/" (except for the root itself).
std::optional<std::string> absoluteNormalPath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path result(path);
    if (result.is_relative()) {
        std::error_code error;
        const fs::path current = fs::current_path(error);
        // The current directory may have been removed or be unreadable; a relative path then has
        // no absolute form.
        if (error) return std::nullopt;
        result = current / result;
    }
    // Works on the text alone: "/a/../b/" becomes "/b/" and then "/b" below, even when "/a" is a
    // link. Without the stripping, "/b" and "/b/" would be two keys in withPath.
    std::string text = result.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// Makes tags comparable across spellings: "zh_Hant_TW" and "zh-hant-tw" both give "zh-hant-tw".
// Changes ASCII letters only, so the result does not depend on the C locale.
std::string lowerTag(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) {
        if (c == '_') c = '-';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The script ICU thinks the locale is written in ("Hant" for zh-TW); empty when ICU cannot say.
std::string likelyScript(const Locale& locale) {
    if (locale.scriptCode()) return *locale.scriptCode();
    char maximal[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(locale.icuName().c_str(), maximal, sizeof maximal, &status);
    // The not-terminated status is a warning, which U_FAILURE lets through, yet the buffer then
    // has no closing NUL and cannot be read as a C string. The same holds for the script below.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
    char script[ULOC_SCRIPT_CAPACITY] = {};
    status = U_ZERO_ERROR;
    uloc_getScript(maximal, script, sizeof script, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
    return script;
}

// Falls back to the current directory when the link cannot be read, for instance where /proc is
// not mounted.
std::string executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_parent_path()) return executable.parent_path().string();
    return ".";
}

// What a lookup found; the flag goes along because a file URL is built with the knowledge of
// whether it names a folder.
struct Resource {
    std::string path;
    bool isDirectory;
};

// <root>/[<localization>.lproj/][<subdirectory>/]<name>[.<extension>] when something is there.
std::optional<Resource> resourceLocation(const std::string& root, std::string_view name,
                                         std::optional<std::string_view> extension,
                                         std::optional<std::string_view> subdirectory,
                                         std::optional<std::string_view> localization) {
    // Each part is checked before it joins the path, so the result cannot climb out of root by
    // "..". With root "/b", name "icon", extension "png", subdirectory "img" and localization "de"
    // the path is "/b/de.lproj/img/icon.png". Empty optional parts count as absent.
    if (!isContainedRelativePath(name)) return std::nullopt;
    std::string path = root;
    if (localization && !localization->empty()) {
        if (!isContainedName(*localization)) return std::nullopt;
        path += '/';
        path += *localization;
        path += ".lproj";
    }
    if (subdirectory && !subdirectory->empty()) {
        if (!isContainedRelativePath(*subdirectory)) return std::nullopt;
        path += '/';
        path += *subdirectory;
    }
    path += '/';
    path += name;
    if (extension && !extension->empty()) {
        if (!isContainedName(*extension)) return std::nullopt;
        path += '.';
        path += *extension;
    }
    struct stat status {};
    // One exact path is tried; there is no fallback to another localization here.
    if (!statPath(path, status)) return std::nullopt;
    return Resource{std::move(path), S_ISDIR(status.st_mode)};
}

// The mutex guards replacement. While replacement is null, main() answers with the bundle of the
// executable's folder.
struct MainState {
    std::mutex mutex;
    std::shared_ptr<Bundle> replacement;
};

// Never destroyed, so main() stays usable while the process exits.
MainState& mainState() {
    static MainState* state = new MainState;
    return *state;
}

// The folder is worked out once, on the first call. The pointer held can be null when that folder
// cannot be opened as a bundle.
const std::shared_ptr<Bundle>& executableBundle() {
    static const auto* bundle = new std::shared_ptr<Bundle>(Bundle::fromPath(executableFolder()));
    return *bundle;
}

} // namespace

// Stays an empty dictionary when Info.plist is absent, unreadable or not a dictionary, so readers
// need no separate "no info" case.
struct Bundle::Info {
    PropertyListValue::Dictionary dictionary;
};

// File names directly in the root folder, with extension, each mapped to whether it is a folder.
struct Bundle::Entries {
    std::unordered_map<std::string, bool, Hash, std::equal_to<>> isFolder;
};

// Does no checks of its own: fromPath and withPath pass in an absolute, normal path that was a
// folder a moment before.
Bundle::Bundle(std::string path, bool keepsEntries) : path_(std::move(path)), keepsEntries_(keepsEntries) {}

// The listing is taken once, so files added to or removed from the root afterwards go unnoticed by
// this object. A folder that cannot be read gives an empty or partial list, not an error.
const Bundle::Entries& Bundle::entries() const {
    std::call_once(entriesOnce_, [this] {
        entries_ = std::make_unique<Entries>();
        std::error_code error;
        for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
            // Links are followed, as stat() does for the lookups that are not kept.
            std::error_code kindError;
            const fs::file_status status = fs::status(it->path(), kindError);
            // A dangling link has no target to report, and leaving it out matches what stat()
            // answers for bundles without a listing.
            if (kindError || !fs::exists(status)) continue;
            entries_->isFolder.emplace(it->path().filename().string(), fs::is_directory(status));
        }
    });
    return *entries_;
}

std::optional<std::pair<std::string, bool>> Bundle::rootResource(std::string_view name,
                                                                 std::optional<std::string_view> extension) const {
    // Without a listing the disk is asked each time, so changes in the folder show up at once.
    if (!keepsEntries_) {
        auto found = resourceLocation(path_, name, extension, std::nullopt, std::nullopt);
        if (!found) return std::nullopt;
        return std::pair{std::move(found->path), found->isDirectory};
    }
    // The listing holds single names of the root folder, so a name with "/" cannot be in it; url()
    // sends such names to resourceLocation instead.
    if (!isContainedName(name)) return std::nullopt;
    const bool hasExtension = extension && !extension->empty();
    if (hasExtension && !isContainedName(*extension)) return std::nullopt;
    std::string path = path_;
    path += '/';
    // Marks where the file name begins, so one string serves both as the result and as the lookup
    // key. With path_ "/b", name "icon" and extension "png", nameStart is 3, the path is
    // "/b/icon.png" and the key is "icon.png".
    const std::size_t nameStart = path.size();
    path += name;
    if (hasExtension) {
        path += '.';
        path += *extension;
    }
    const auto& known = entries().isFolder;
    const auto found = known.find(std::string_view(path).substr(nameStart));
    if (found == known.end()) return std::nullopt;
    return std::pair{std::move(path), found->second};
}

Bundle::~Bundle() = default;

// Each call makes a separate object with its own cached localizations and info. Null when the path
// has no absolute form or is not an existing folder.
std::shared_ptr<Bundle> Bundle::fromPath(std::string_view path) {
    auto normal = absoluteNormalPath(path);
    if (!normal || !isDirectory(*normal)) return nullptr;
    return std::shared_ptr<Bundle>(new Bundle(std::move(*normal)));
}

// Returns the same object for every spelling of a folder's normal path. Bundles are never dropped
// from the map, so what an object has cached lasts for the rest of the process. A failed lookup is
// not remembered, so a folder created later can still be found.
std::shared_ptr<Bundle> Bundle::withPath(std::string_view path) {
    struct Known {
        std::shared_mutex mutex;
        // Keyed by the path as callers spell it and by its normal form.
        std::unordered_map<std::string, std::shared_ptr<Bundle>, Hash, std::equal_to<>> bundles;
    };
    // Never destroyed: bundles handed out stay valid while the process exits.
    static Known* const known = new Known;
    // A relative spelling means another folder once the current directory changes.
    std::optional<std::string> absolute;
    // The view is pointed at absolute, which lives until the function returns, so path stays valid
    // for both the lookup and the later insertion.
    if (path.empty() || path.front() != '/') {
        absolute = absoluteNormalPath(path);
        if (!absolute) return nullptr;
        path = *absolute;
    }
    {
        // A known spelling is answered under the shared lock, without normalizing the path or
        // touching the disk.
        std::shared_lock lock(known->mutex);
        if (const auto found = known->bundles.find(path); found != known->bundles.end()) return found->second;
    }
    auto normalPath = absoluteNormalPath(path);
    if (!normalPath || !isDirectory(*normalPath)) return nullptr;
    // Made before the exclusive lock is taken, so the disk check above does not hold up other
    // callers. If the normal path is already in the map, try_emplace leaves fresh alone, and it is
    // destroyed after the lock, which was declared later, is released.
    std::shared_ptr<Bundle> fresh(new Bundle(std::move(*normalPath), true));
    std::unique_lock lock(known->mutex);
    // Another spelling, or another thread, may have made it first.
    const auto normal = known->bundles.try_emplace(fresh->bundlePath(), std::move(fresh)).first;
    // Files the caller's spelling under the same object: after "/a/../b" the map holds "/b" and
    // "/a/../b". Does nothing when the spelling is the normal form already.
    known->bundles.try_emplace(std::string(path), normal->second);
    return normal->second;
}

std::shared_ptr<Bundle> Bundle::fromURL(const URL& url) {
    if (!url.isFileURL()) return nullptr;
    return fromPath(url.path());
}

// The replacement is copied under the lock, so the caller's share keeps it alive even if setMain
// swaps it out straight away.
std::shared_ptr<Bundle> Bundle::main() {
    auto& state = mainState();
    {
        std::lock_guard lock(state.mutex);
        if (state.replacement) return state.replacement;
    }
    return executableBundle();
}

// Returns the previous replacement, null if there was none, so a caller can put it back later.
// Passing null makes main() answer with the executable's bundle again.
std::shared_ptr<Bundle> Bundle::setMain(std::shared_ptr<Bundle> bundle) {
    auto& state = mainState();
    std::lock_guard lock(state.mutex);
    std::swap(state.replacement, bundle);
    return bundle;
}

// The address may be that of anything inside the loaded library, such as one of its functions;
// dladdr returns 0 when no loaded object covers it.
std::shared_ptr<Bundle> Bundle::forLibraryContaining(const void* address, std::string_view name) {
    Dl_info found{};
    if (address == nullptr || ::dladdr(address, &found) == 0) {
        log().log(OSLogType::error, "No library holds the address given for the bundle %{public}@", name);
        return nullptr;
    }
    // The main program may be reported without a name.
    const char* file = found.dli_fname;
    // The lexical parent of this path is "/proc/self", which holds no bundles; the canonical path
    // in forLibraryPath supplies the folder of the real executable.
    if (file == nullptr || *file == '\0') return forLibraryPath("/proc/self/exe", name);
    return forLibraryPath(file, name);
}

// Tries fixed places relative to the library, and the first existing folder wins. For
// "/opt/x/lib/libfoo.so" and "Foo" these are "/opt/x/bundles/Foo.bundle",
// "/opt/x/share/tessel/Foo.bundle" and "/opt/share/tessel/Foo.bundle". The name must be a single
// component, since it becomes part of these paths.
std::shared_ptr<Bundle> Bundle::forLibraryPath(std::string_view libraryPath, std::string_view name) {
    if (!isContainedName(name)) {
        log().log(OSLogType::error, "Refusing the bundle name %{public}@", name);
        return nullptr;
    }
    const auto library = absoluteNormalPath(libraryPath);
    if (!library) return nullptr;

    // The folder as loaded, and the real one when links lead elsewhere (a merged /usr, a
    // symbolic link to an installed library).
    std::vector<fs::path> folders{fs::path(*library).parent_path()};
    std::error_code error;
    const fs::path real = fs::canonical(*library, error);
    // A failure to resolve links is not fatal: the search goes on with the folder as loaded. Equal
    // folders are not added twice, which would repeat the same three candidates in the search and
    // in the log.
    if (!error && real.parent_path() != folders.front()) folders.push_back(real.parent_path());

    const std::string folderName = std::string(name) + ".bundle";
    std::vector<std::string> tried;
    for (const auto& folder : folders) {
        const fs::path candidates[] = {
            folder / ".." / "bundles" / folderName,               // <build>/lib -> <build>/bundles
            folder / ".." / "share" / "tessel" / folderName,      // <prefix>/lib
            folder / ".." / ".." / "share" / "tessel" / folderName, // <prefix>/lib/<multiarch>
        };
        for (const auto& candidate : candidates) {
            // Removes ".." by text before the check, so the "lib" folder itself need not exist and
            // the log shows plain paths.
            const std::string path = candidate.lexically_normal().string();
            if (auto bundle = fromPath(path)) return bundle;
            tried.push_back(path);
        }
    }
    std::string list;
    for (const auto& path : tried) list += (list.empty() ? "" : ", ") + path;
    log().log(OSLogType::error, "No bundle %{public}@ for the library %{public}@ (looked at %{public}@)", folderName,
              *library, list);
    return nullptr;
}

URL Bundle::bundleURL() const {
    return URL::fileURLWithPath(path_, true);
}

std::optional<std::string> Bundle::path(std::string_view name, std::optional<std::string_view> type) const {
    if (auto found = rootResource(name, type)) return std::move(found->first);
    return std::nullopt;
}

std::optional<URL> Bundle::url(std::string_view name, std::optional<std::string_view> extension) const {
    return url(name, extension, std::nullopt, std::nullopt);
}

std::optional<URL> Bundle::url(std::string_view name, std::optional<std::string_view> extension,
                               std::optional<std::string_view> subdirectory,
                               std::optional<std::string_view> localization) const {
    // Plain names in the root go through rootResource, which can use the kept listing; anything in
    // a subfolder or localization needs its own disk lookup.
    const bool atRoot = (!subdirectory || subdirectory->empty()) && (!localization || localization->empty());
    if (atRoot && name.find('/') == std::string_view::npos) {
        const auto found = rootResource(name, extension);
        if (!found) return std::nullopt;
        return URL::fileURLWithPath(found->first, found->second);
    }
    const auto found = resourceLocation(path_, name, extension, subdirectory, localization);
    if (!found) return std::nullopt;
    return URL::fileURLWithPath(found->path, found->isDirectory);
}

// Lists one folder without descending into it. A folder that is missing or cannot be opened gives
// an empty result, as does a refused subdirectory or extension. Reads the disk on each call, even
// for bundles that keep their root listing.
std::vector<URL> Bundle::urls(std::optional<std::string_view> extension,
                              std::optional<std::string_view> subdirectory) const {
    std::string folder = path_;
    if (subdirectory && !subdirectory->empty()) {
        if (!isContainedRelativePath(*subdirectory)) return {};
        folder += '/';
        folder += *subdirectory;
    }
    std::string suffix;
    if (extension && !extension->empty()) {
        if (!isContainedName(*extension)) return {};
        suffix = "." + std::string(*extension);
    }
    std::vector<std::pair<std::string, bool>> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string fileName = it->path().filename().string();
        // A name must have something before the suffix: with ".png", "a.png" passes but a file
        // called just ".png" does not. An empty suffix lets every entry through.
        if (!suffix.empty() && (fileName.size() <= suffix.size() || !fileName.ends_with(suffix))) continue;
        std::error_code kindError;
        found.emplace_back(std::move(fileName), it->is_directory(kindError));
    }
    // Directory iteration has no defined order; sorting by name makes the result repeatable.
    std::sort(found.begin(), found.end());
    std::vector<URL> result;
    result.reserve(found.size());
    for (const auto& [fileName, directory] : found) result.push_back(URL::fileURLWithPath(folder + "/" + fileName, directory));
    return result;
}

// Names come from the folders, so "de.lproj" gives "de" and "Base.lproj" gives "Base". The sort
// also fixes the order in which preferredLocalizations meets candidates that match equally well.
const std::vector<std::string>& Bundle::localizations() const {
    std::call_once(localizationsOnce_, [this] {
        constexpr std::string_view suffix = ".lproj";
        std::error_code error;
        for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
            const std::string fileName = it->path().filename().string();
            std::error_code kindError;
            if (fileName.size() > suffix.size() && fileName.ends_with(suffix) && it->is_directory(kindError))
                localizations_.push_back(fileName.substr(0, fileName.size() - suffix.size()));
        }
        std::sort(localizations_.begin(), localizations_.end());
    });
    return localizations_;
}

// The name is returned as the property list spells it and need not match a folder;
// preferredLocalizations compares it through lowerTag. A value that is not a string counts as
// absent.
std::optional<std::string> Bundle::developmentLocalization() const {
    const auto& dictionary = info().dictionary;
    if (const auto found = dictionary.find("CFBundleDevelopmentRegion"); found != dictionary.end()) {
        if (const auto* text = found->second.as<std::string>()) return *text;
    }
    return std::nullopt;
}

// The user's languages are read once per bundle, so a later change does not reach an object that
// has already answered.
const std::vector<std::string>& Bundle::preferredLocalizations() const {
    std::call_once(preferredOnce_, [this] {
        const auto& available = localizations();
        const std::vector<std::string> preferences = Locale::preferredLanguages();
        preferredLocalizations_ = preferredLocalizations(available, preferences);
        // The development localization goes last, as a fallback after the languages the user asked
        // for. The folder's spelling is what gets added: "pt_BR" in Info.plist finds "pt-BR.lproj"
        // and adds "pt-BR", so that resolveTable builds a path that exists.
        if (const auto development = developmentLocalization()) {
            const std::string wanted = lowerTag(*development);
            for (const auto& name : available) {
                if (lowerTag(name) != wanted) continue;
                if (std::find(preferredLocalizations_.begin(), preferredLocalizations_.end(), name) ==
                    preferredLocalizations_.end())
                    preferredLocalizations_.push_back(name);
                break;
            }
        }
    });
    return preferredLocalizations_;
}

std::vector<std::string> Bundle::preferredLocalizations(std::span<const std::string> localizations,
                                                        std::span<const std::string> preferences) {
    // The name points into the caller's span, so candidates must not outlive this call. The
    // locale, once built, is reused for the remaining preferences.
    struct Candidate {
        const std::string* name;
        std::string tag;       // lower-case, "-" separated
        std::optional<Locale> locale; // built when a script comparison needs it
    };
    std::vector<Candidate> candidates;
    for (const auto& name : localizations) {
        if (name == baseLocalization) continue;
        candidates.push_back({&name, lowerTag(name), std::nullopt});
    }

    std::vector<std::string> result;
    if (candidates.empty()) return result;
    // Keeps the first, best position of a name, since later and looser matches for the same
    // language come up with it again.
    auto take = [&](const Candidate& candidate) {
        if (std::find(result.begin(), result.end(), *candidate.name) == result.end()) result.push_back(*candidate.name);
    };
    auto takeTag = [&](const std::string& tag) {
        for (const auto& candidate : candidates)
            if (candidate.tag == tag) take(candidate);
    };

    // Preferences are handled in order, so all matches for the first language come before those
    // for the second. Within one, tags go from most to least specific. With "en-GB", "zh-Hans" and
    // "zh-Hant" available, "zh-TW" matches no tag, but its likely script is "Hant", so the script
    // pass takes "zh-Hant" and leaves "zh-Hans".
    for (const auto& preference : preferences) {
        const Locale locale(preference);
        if (!locale.languageCode() || preference == baseLocalization) continue;
        const std::string& language = *locale.languageCode();
        const auto& script = locale.scriptCode();
        const auto& region = locale.regionCode();

        takeTag(lowerTag(preference));
        if (script && region) takeTag(lowerTag(language + "-" + *script + "-" + *region));
        if (script) takeTag(lowerTag(language + "-" + *script));
        if (region) takeTag(lowerTag(language + "-" + *region));
        takeTag(lowerTag(language));

        // Another variant of the language, only in the same script.
        std::optional<std::string> wantedScript;
        for (auto& candidate : candidates) {
            if (!candidate.locale) candidate.locale.emplace(*candidate.name);
            if (candidate.locale->languageCode() != locale.languageCode()) continue;
            // Worked out at most once per preference, and not at all when no candidate shares its
            // language. An empty script, meaning ICU could not tell, matches nothing.
            if (!wantedScript) wantedScript = likelyScript(locale);
            if (!wantedScript->empty() && likelyScript(*candidate.locale) == *wantedScript) take(candidate);
        }
    }
    return result;
}

std::optional<std::string> Bundle::bundleIdentifier() const {
    const auto& dictionary = info().dictionary;
    if (const auto found = dictionary.find("CFBundleIdentifier"); found != dictionary.end()) {
        if (const auto* text = found->second.as<std::string>()) return *text;
    }
    return std::nullopt;
}

// The reference lives as long as the bundle, and the dictionary does not change once loaded.
const PropertyListValue::Dictionary& Bundle::infoDictionary() const {
    return info().dictionary;
}

std::optional<PropertyListValue> Bundle::object(std::string_view key) const {
    const auto& dictionary = info().dictionary;
    if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
    return std::nullopt;
}

// Loads Info.plist once. A missing file is accepted silently, while an unreadable or damaged one
// is logged; in these cases the dictionary stays empty and the file is not tried again.
const Bundle::Info& Bundle::info() const {
    std::call_once(infoOnce_, [this] {
        // Comes before the early returns, because the dereference at the end needs an object
        // whichever way the loading goes.
        info_ = std::make_unique<Info>();
        const std::string file = path_ + "/Info.plist";
        if (!isRegularFile(file)) return;
        const auto contents = contentsOfFile(file);
        if (contents.isFailure()) {
            log().log(OSLogType::error, "Cannot read %{public}@", file);
            return;
        }
        // A parse error is caught inside the once block: if it escaped, call_once would not count
        // the loading as done, and the next lookup would read the file again.
        try {
            PropertyListValue value = PropertyListSerialization::propertyListFromData(contents.successValue());
            if (auto* dictionary = value.as<PropertyListValue::Dictionary>()) {
                info_->dictionary = std::move(*dictionary);
            } else {
                log().log(OSLogType::error, "Ignoring %{public}@: its top level is %{public}@, not a dictionary", file,
                          value.typeName());
            }
        } catch (const Base::Error& failure) {
            log().log(OSLogType::error, "Ignoring the damaged %{public}@: %{public}@", file,
                      failure.debugDescription());
        }
    });
    return *info_;
}

// A key that is not found gives value, or the key itself when value is empty, so the caller gets
// text to show even without any table.
std::string Bundle::localizedString(std::string_view key, std::string_view value,
                                    std::optional<std::string_view> tableName) const {
    const std::string_view name = tableName && !tableName->empty() ? *tableName : defaultTable;
    if (const StringsTable* strings = table(name)) {
        if (const auto found = strings->value(key)) return std::string(*found);
    }
    return std::string(value.empty() ? key : value);
}

// Remembers results, including "no such table", so files are searched for once per name. The
// default table has an atomic slot of its own and is read without a lock; other names share a map.
// Two threads may resolve the same name at once, but both then return the pointer stored first.
const StringsTable* Bundle::table(std::string_view name) const {
    const bool isDefault = name == defaultTable;
    if (isDefault) {
        if (const StringsTable* known = defaultTable_.load(std::memory_order_acquire)) return known;
    } else {
        std::shared_lock lock(tablesMutex_);
        if (const auto found = tables_.find(name); found != tables_.end()) return found->second;
    }
    // Refused names are not remembered, so callers cannot grow the map with them.
    if (!isContainedRelativePath(name)) return nullptr;
    // Runs without tablesMutex_ held, so reading files does not block lookups in tables already
    // known.
    const StringsTable* resolved = resolveTable(name);
    if (isDefault) {
        // A null slot means "not looked up yet", so a missing default table needs a non-null
        // marker. This empty table serves for all bundles and is never destroyed.
        static const StringsTable* const none = new StringsTable;
        const StringsTable* expected = nullptr;
        // Takes effect only while the slot is still null; the load after it picks up the winner,
        // whichever thread stored it.
        defaultTable_.compare_exchange_strong(expected, resolved ? resolved : none, std::memory_order_acq_rel);
        return defaultTable_.load(std::memory_order_acquire);
    }
    std::unique_lock lock(tablesMutex_);
    // A null pointer is stored too, and the map lookup at the top then returns it without a new
    // search.
    return tables_.try_emplace(std::string(name), resolved).first->second;
}

// The first file that loads supplies the whole table: a key missing from it is not sought in the
// next localization, and localizedString falls back to its value or key instead. A name may
// contain folders, so "sub/Errors" is looked up as "sub/Errors.strings" in each place.
const StringsTable* Bundle::resolveTable(std::string_view name) const {
    const std::string fileName = "/" + std::string(name) + ".strings";
    // The root first: a localization folder opened as a bundle of its own needs nothing else.
    if (const auto* table = StringsFile::load(path_ + fileName)) return table;
    const auto& preferred = preferredLocalizations();
    for (const auto& localization : preferred) {
        if (const auto* table = StringsFile::load(path_ + "/" + localization + ".lproj" + fileName)) return table;
    }
    const auto& all = localizations();
    // Base is tried last, and only if the folder exists and was not already tried among the
    // preferred ones.
    if (std::find(all.begin(), all.end(), baseLocalization) != all.end() &&
        std::find(preferred.begin(), preferred.end(), baseLocalization) == preferred.end())
        return StringsFile::load(path_ + "/" + std::string(baseLocalization) + ".lproj" + fileName);
    return nullptr;
}

} // namespace Foundation
