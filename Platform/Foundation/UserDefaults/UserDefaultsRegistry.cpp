/*
 * Keeps one store per persistent domain name and hands that store to whoever asks for the name, so
 * the users of a suite share its memory and its file. A lookup derives the file path from the root
 * folder and the name, and gives a new store the parsed command line and the common writer queue.
 * mutex_ guards the map and the cached values; it is not recursive, so a method releases it before
 * calling another that takes it. At exit the stores are written and then detached.
 */
#include "Platform/Foundation/UserDefaults/UserDefaultsRegistry.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Logging/OSLogSink.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/Foundation/PropertyList/PropertyListFragment.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsStore.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Foundation {

UserDefaultsRegistry& UserDefaultsRegistry::shared() {
    // Never destroyed: the at-exit write and the writer queue may still use it while the process
    // ends.
    static UserDefaultsRegistry* registry = [] {
        // The statics that writing a file uses (the log sink, the encoder's) are made before the
        // at-exit write is registered, so they outlive it, and outlive a background write still
        // running while the process exits.
        (void)OSLogSink::current();
        (void)UserDefaultsStore::log();
        (void)PropertyListSerialization::dataFromPropertyList(PropertyListValue::Dictionary{{"", ""}},
                                                              PropertyListFormat::binary);
        auto* made = new UserDefaultsRegistry;
        std::atexit([] { UserDefaultsRegistry::shared().synchronizeAll(); });
        return made;
    }();
    return *registry;
}

UserDefaultsRegistry::UserDefaultsRegistry() : writer_("tessel.foundation.user-defaults") {}

bool UserDefaultsRegistry::isDomainName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    // A slash would lead the path out of the folder, and a NUL would end it early in the system
    // calls.
    if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    return name != UserDefaults::argumentDomain && name != UserDefaults::registrationDomain &&
           name != UserDefaults::globalDomain;
}

// Takes mutex_ through applicationDomainName(), so it must not be called with that mutex held.
bool UserDefaultsRegistry::isSuiteName(std::string_view name) {
    return isDomainName(name) && name != applicationDomainName();
}

std::string UserDefaultsRegistry::applicationDomainName() {
    {
        std::lock_guard lock(mutex_);
        if (applicationDomainName_) return *applicationDomainName_;
    }
    // The main bundle's identifier, as the platform names the application domain; a program
    // without one uses its name.
    std::string name;
    if (const auto bundle = Bundle::main()) {
        // An identifier that cannot serve as a file name is passed over in favour of the process
        // name.
        if (auto identifier = bundle->bundleIdentifier(); identifier && isDomainName(*identifier)) {
            name = std::move(*identifier);
        }
    }
    if (name.empty()) name = ProcessInfo::processInfo().processName();
    std::lock_guard lock(mutex_);
    // Two threads may both arrive here with a name; the first one stored stays, and both return
    // it.
    if (!applicationDomainName_) applicationDomainName_ = std::move(name);
    return *applicationDomainName_;
}

std::string UserDefaultsRegistry::defaultRoot() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return std::string(config) + "/tessel/Preferences";
    }
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && variable[0] == '/') {
        home = variable;
    } else if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        home = entry->pw_dir;
    }
    // Without a usable home the folder goes under the temporary directory, marked with the user's
    // number: user 1000 without TMPDIR gets /tmp/tessel-1000/Preferences.
    if (!home.empty() && home != "/") return home + "/.config/tessel/Preferences";
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") + "/tessel-" +
           std::to_string(::getuid()) + "/Preferences";
}

std::string UserDefaultsRegistry::root() {
    std::lock_guard lock(mutex_);
    return root_ ? *root_ : defaultRoot();
}

std::optional<std::string> UserDefaultsRegistry::setRoot(std::optional<std::string> directory) {
    std::lock_guard lock(mutex_);
    // After the swap, directory holds the previous setting. Stores already made keep their path;
    // the new root counts for those made later.
    root_.swap(directory);
    return directory;
}

std::shared_ptr<UserDefaultsStore> UserDefaultsRegistry::store(std::string_view domainName) {
    if (!isDomainName(domainName)) return nullptr;
    // Held while the store is made and its file read, so two threads asking for one name cannot
    // end up with two stores. root() would lock it a second time, hence the direct use of root_
    // below.
    std::lock_guard lock(mutex_);
    if (const auto found = stores_.find(domainName); found != stores_.end()) return found->second;
    if (!arguments_) arguments_ = argumentDomain(ProcessInfo::processInfo().arguments());
    std::string folder = root_ ? *root_ : defaultRoot();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string path = folder + "/" + std::string(domainName) + ".plist";
    auto made = std::make_shared<UserDefaultsStore>(std::string(domainName), std::move(path), *arguments_, writer_);
    stores_.emplace(std::string(domainName), made);
    return made;
}

std::shared_ptr<UserDefaults> UserDefaultsRegistry::standard() {
    {
        std::lock_guard lock(mutex_);
        if (standard_) return standard_;
    }
    // Made without the mutex, because applicationDomainName() and store() both take it.
    auto made = std::make_shared<UserDefaults>(UserDefaults::Token{}, store(applicationDomainName()));
    std::lock_guard lock(mutex_);
    // Another thread may have made it meanwhile; both share the one store.
    if (!standard_) standard_ = std::move(made);
    return standard_;
}

std::vector<std::shared_ptr<UserDefaultsStore>> UserDefaultsRegistry::takeStores() {
    std::vector<std::shared_ptr<UserDefaultsStore>> stores;
    std::lock_guard lock(mutex_);
    for (auto& entry : stores_) stores.push_back(std::move(entry.second));
    stores_.clear();
    standard_.reset();
    arguments_.reset();
    applicationDomainName_.reset();
    return stores;
}

void UserDefaultsRegistry::reset() {
    // The stores have left the map by now, so a new lookup makes a fresh one. Writing comes before
    // detaching, since a detached store refuses to write; a delayed write still queued for it then
    // does nothing.
    for (const auto& store : takeStores()) {
        store->synchronize();
        store->detach();
    }
    finishPendingWrites();
}

std::vector<std::shared_ptr<UserDefaultsStore>> UserDefaultsRegistry::currentStores() {
    std::vector<std::shared_ptr<UserDefaultsStore>> stores;
    std::lock_guard lock(mutex_);
    for (const auto& entry : stores_) stores.push_back(entry.second);
    return stores;
}

void UserDefaultsRegistry::finishPendingWrites() {
    const auto stores = currentStores();
    // On the writer queue, after the writes already handed to it; those still held back to
    // coalesce are written now.
    writer_.sync([&] {
        for (const auto& store : stores) store->writeIfNeeded();
    });
}

void UserDefaultsRegistry::synchronizeAll() {
    const auto stores = currentStores();
    // Nothing is written after this: what runs later at exit may already be gone.
    for (const auto& store : stores) {
        store->synchronize();
        store->detach();
    }
}

UserDefaultsRegistry::Dictionary UserDefaultsRegistry::argumentDomain(const std::vector<std::string>& arguments) {
    Dictionary domain;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // The last argument has no value after it and is skipped. A value may itself begin with a
        // dash: from "app -a -b c", a gets the text "-b" and c is ignored. When a key is repeated,
        // the later value wins.
        if (argument.size() < 2 || argument[0] != '-' || index + 1 >= arguments.size()) continue;
        const std::string& text = arguments[++index];
        std::optional<PropertyListValue> value = PropertyListFragment::tryParse(text);
        domain.insert_or_assign(argument.substr(1), value ? std::move(*value) : PropertyListValue(text));
    }
    return domain;
}

} // namespace Foundation
