#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class UserDefaults;
class UserDefaultsStore;

// The process's suites: one store per persistent domain name, kept for the life of the process,
// the standard object, the persistence root, the argument domain read from the process
// arguments, and the queue that writes the files.
class UserDefaultsRegistry {
public:
    using Dictionary = PropertyListValue::Dictionary;

    static UserDefaultsRegistry& shared();

    UserDefaultsRegistry(const UserDefaultsRegistry&) = delete;
    UserDefaultsRegistry& operator=(const UserDefaultsRegistry&) = delete;

    std::shared_ptr<UserDefaults> standard();
    // The store of a persistent domain, made (and its file read) on first use; null for a name
    // that is not a persistent domain's.
    std::shared_ptr<UserDefaultsStore> store(std::string_view domainName);
    // Decided at its first use after a start (or reset).
    std::string applicationDomainName();
    // A name a suite may have: a valid domain name other than the application domain's.
    bool isSuiteName(std::string_view name);
    // Usable as a file name, and none of the volatile or global domain names.
    static bool isDomainName(std::string_view name);

    std::string root();
    // Absent goes back to the default root. Returns the setting it replaces.
    std::optional<std::string> setRoot(std::optional<std::string> directory);

    // As at a new start of the process: pending writes finish, every store is dropped (objects
    // still held keep working in memory only), and the next use reads the files and the process
    // arguments again.
    void reset();
    // Writes every store's pending changes, those held back to coalesce included, and waits for
    // them and for the writes scheduled so far.
    void finishPendingWrites();
    // Writes every store's pending changes, then stops their persistence (at exit).
    void synchronizeAll();

    // The "-key value" pairs of a command line (program first), each value read as an XML
    // property-list fragment, else kept as text.
    static Dictionary argumentDomain(const std::vector<std::string>& arguments);

    static std::string defaultRoot();

private:
    UserDefaultsRegistry();

    std::vector<std::shared_ptr<UserDefaultsStore>> takeStores();
    std::vector<std::shared_ptr<UserDefaultsStore>> currentStores();

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<UserDefaultsStore>, std::less<>> stores_;
    std::shared_ptr<UserDefaults> standard_;
    std::optional<Dictionary> arguments_;
    std::optional<std::string> applicationDomainName_;
    std::optional<std::string> root_;
    const Dispatch::DispatchQueue writer_;
};

} // namespace Foundation
