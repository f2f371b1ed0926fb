#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/OSLog.hpp"
#include "Platform/Foundation/PropertyListValue.hpp"
#include "Platform/Foundation/UserDefaultsKeyChange.hpp"
#include "Platform/Foundation/UserDefaultsObservation.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

struct UserDefaultsObservation::Observer {
    Observer(std::string observedKey, std::function<void(const UserDefaultsKeyChange&)> observerHandler)
        : key(std::move(observedKey)), handler(std::move(observerHandler)) {}

    const std::string key;
    const std::function<void(const UserDefaultsKeyChange&)> handler;
    std::atomic<bool> active{true};
};

// The state of one suite, shared by every UserDefaults object of its name: the domains under one
// reader-writer lock, the key observers, and the suite's file. Made by UserDefaultsRegistry.
class UserDefaultsStore : public std::enable_shared_from_this<UserDefaultsStore> {
public:
    using Dictionary = PropertyListValue::Dictionary;
    using Handler = std::function<void(const UserDefaultsKeyChange&)>;

    // Reads the file at filePath; one that cannot be read is logged and moved aside.
    UserDefaultsStore(std::string domainName, std::string filePath, Dictionary argumentDomain,
                      Dispatch::DispatchQueue writer);
    UserDefaultsStore(const UserDefaultsStore&) = delete;
    UserDefaultsStore& operator=(const UserDefaultsStore&) = delete;

    // The suites' log: subsystem "tessel.foundation", category "UserDefaults".
    static const OSLog& log();

    const std::string& domainName() const { return domainName_; }
    const std::string& filePath() const { return filePath_; }

    // Calls visit with the value that key reads (null when no domain holds it), under the shared
    // lock: visit must not touch the suite.
    template <class Visit>
    decltype(auto) read(std::string_view key, Visit&& visit) const {
        std::shared_lock lock(mutex_);
        return visit(findLocked(key));
    }

    // Absent removes.
    void set(std::string_view key, std::optional<PropertyListValue> value);
    void registerDefaults(const Dictionary& defaults);
    Dictionary volatileDomain(std::string_view name) const;
    void setVolatileDomain(Dictionary domain, std::string_view name);
    std::optional<Dictionary> persistentDomain() const;
    void removePersistentDomain();

    std::shared_ptr<UserDefaultsObservation> observe(std::string_view key, Handler handler, bool initial);
    void removeObserver(const UserDefaultsObservation::Observer& observer);

    // Writes pending changes on the calling thread; false when that failed or the store does not
    // persist (its damaged file could not be moved aside, or it was detached).
    bool synchronize();
    // Stops persisting: the registry has dropped this store.
    void detach();

private:
    using ObserverList = std::vector<std::shared_ptr<UserDefaultsObservation::Observer>>;

    struct Delivery {
        ObserverList observers;
        std::string key;
        std::optional<PropertyListValue> oldValue;
        std::optional<PropertyListValue> newValue;
    };

    const PropertyListValue* findLocked(std::string_view key) const;
    std::optional<PropertyListValue> valueLocked(std::string_view key) const;
    // Runs change under the exclusive lock and delivers an update to the observers of every key
    // whose value it changed, after the lock is released.
    template <class Change>
    void changeDomains(Change&& change);
    static void deliver(const Delivery& delivery);

    void load();
    void fileIsDamaged(const std::string& reason);
    void scheduleWrite();
    bool writeIfNeeded();
    bool writeFile(const Dictionary& domain);
    bool removeFile();

    const std::string domainName_;
    const std::string filePath_;
    const Dispatch::DispatchQueue writer_;

    mutable std::shared_mutex mutex_;
    Dictionary arguments_;
    Dictionary persistent_;
    Dictionary registration_;
    std::map<std::string, Dictionary, std::less<>> otherVolatileDomains_;
    bool persistentExists_ = false;
    std::uint64_t changeCount_ = 0;
    std::map<std::string, ObserverList, std::less<>> observers_;

    std::mutex fileMutex_;
    std::uint64_t writtenChangeCount_ = 0;  // under fileMutex_
    bool persisting_ = true;                // under fileMutex_
    std::atomic<bool> writeScheduled_{false};
};

} // namespace Foundation
