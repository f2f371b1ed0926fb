#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsKeyChange.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsObservation.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class UserDefaultsStore;
class UserDefaultsRegistry;

// A user-defaults suite: property-list values by key, looked up through the domains argument
// (from the process's "-key value" arguments), application (the suite's persistent values) and
// registration (defaults registered in this process, never stored). Every object of one suite
// name shares one store in the process. Thread-safe.
//
// Persistence: one binary property list per suite, <root>/<domain name>.plist, read when the
// suite is first used in the process and written atomically (temporary file, synced, then
// rename) on a background queue after changes, at most once per half second per suite (a stream
// of changes coalesces), and at process exit; synchronize() writes at once. Values registered or
// in volatile domains are never written. Several processes may share a suite: a write merges
// this process's changed and removed keys into the file's current content under the folder's
// advisory lock, and reads take another process's writes within a few tens of milliseconds
// (synchronize() at once). A file whose content cannot be parsed is logged, moved aside with a
// ".damaged-..." suffix (never over an earlier one), and the suite starts empty; one that cannot
// be opened or read (too many open files, permission, I/O) is logged and left in place, and read
// again later. Temporary files left by a process killed while writing are removed at the first
// use.
class UserDefaults {
    struct Token {
        explicit Token() = default;
    };

public:
    using Dictionary = PropertyListValue::Dictionary;
    using Array = PropertyListValue::Array;
    using ObservationHandler = std::function<void(const UserDefaultsKeyChange&)>;

    // Names of the volatile domains that take part in lookups.
    static constexpr std::string_view argumentDomain = "NSArgumentDomain";
    static constexpr std::string_view registrationDomain = "NSRegistrationDomain";
    // Not a suite: refused as a suite name.
    static constexpr std::string_view globalDomain = "NSGlobalDomain";

    // The process's application suite, named by applicationDomainName(); the same object on every
    // call.
    static std::shared_ptr<UserDefaults> standard();
    // A new object over the named suite, sharing the store of every other object of that name.
    // Null for an invalid name: empty, longer than 200 bytes, ".", "..", holding "/" or a NUL,
    // a volatile or the global domain's name, or the application domain's name.
    static std::shared_ptr<UserDefaults> fromSuiteName(std::string_view suiteName);

    // The persistent domain of standard(): the main bundle's identifier, else the process name;
    // decided at the first use of the suites in the process.
    static std::string applicationDomainName();

    // Where the suites' files live: by default $XDG_CONFIG_HOME/tessel/Preferences (or
    // ~/.config/tessel/Preferences). A change applies to suites first used afterwards; call it
    // before using any.
    static std::string persistenceRoot();
    static void setPersistenceRoot(std::string directory);

    UserDefaults(Token, std::shared_ptr<UserDefaultsStore> store);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The name of this suite's persistent domain.
    const std::string& domainName() const;

    // Reads. Absent (or zero, false) when no domain holds the key.
    std::optional<PropertyListValue> object(std::string_view key) const;
    // A text, or a number's decimal text (a boolean as "1" or "0").
    std::optional<std::string> string(std::string_view key) const;
    std::optional<Array> array(std::string_view key) const;
    std::optional<Dictionary> dictionary(std::string_view key) const;
    std::optional<Data> data(std::string_view key) const;
    // Absent unless an array of texts only.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    // Numbers are truncated toward zero and clamped; a boolean is 0 or 1; a text is read from its
    // leading decimal digits ("12abc" is 12, "abc" is 0); anything else is 0.
    std::int64_t integer(std::string_view key) const;
    float float_(std::string_view key) const;
    // Numbers; a boolean as 0 or 1; a text read as a decimal number; anything else is 0.
    double double_(std::string_view key) const;
    // A number is true unless zero; a text is true when, after blanks, a sign and zeros, it starts
    // with "Y", "y", "T", "t" or a digit 1-9 ("YES", "true", "1"); anything else is false.
    bool bool_(std::string_view key) const;
    // A text that is a path ("/..." or "~/...") gives a file URL; any other text that is an
    // absolute URL gives that URL.
    std::optional<URL> url(std::string_view key) const;

    // Grows with every write or removal through any object of the suite, every change of a searched
    // domain, and another process's write once taken (noticed as a read would notice it). While it
    // stays the same every read answers as before, so a reader may keep what it decoded. Never 0.
    std::uint64_t changeGeneration() const;

    // Writes go to the application domain. Absent removes the key. A value that cannot be kept in
    // a property list (text that is not UTF-8, nesting deeper than the file format takes) is
    // refused and logged, and the key keeps its value.
    void set(std::optional<PropertyListValue> value, std::string_view key);
    // A file URL is kept as its path, any other URL as its text.
    void set(const std::optional<URL>& url, std::string_view key);
    void removeObject(std::string_view key);

    // Adds to the registration domain (replacing values of the same keys).
    void register_(const Dictionary& defaults);

    // The volatile domain of that name (empty when there is none). argumentDomain and
    // registrationDomain are searched; volatile domains of other names are only kept.
    Dictionary volatileDomain(std::string_view name) const;
    void setVolatileDomain(Dictionary domain, std::string_view name);

    // The stored values of the named suite (this one or another; the application domain's name
    // gives standard()'s); absent when the suite holds none or the name is not a suite's.
    std::optional<Dictionary> persistentDomain(std::string_view name) const;
    // Erases every stored value of the named suite; its file goes with the next write.
    void removePersistentDomain(std::string_view name);

    // Writes the suite's pending changes now. False when the file could not be written.
    bool synchronize();

    // Registers a handler for one key, called synchronously on the writing thread after every
    // write or removal of the key through any object of this suite, and after a domain change
    // (registration, volatile or persistent domain) that changes what the key reads. It is never
    // called while the suite's lock is held, so it may read and write the suite. With initial,
    // it first receives the current value before observe() returns.
    [[nodiscard]] std::shared_ptr<UserDefaultsObservation> observe(std::string_view key, ObservationHandler handler,
                                                                   bool initial = true);

private:
    std::shared_ptr<UserDefaultsStore> store_;

    friend class UserDefaultsRegistry;
};

} // namespace Foundation
