#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsFile.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsKeyChange.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsObservation.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsSnapshot.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

// One key observer. A delivery checks that it is still active and counts itself under the
// observer's own mutex; end() waits for those counted calls, so that none starts after it returns.
struct UserDefaultsObservation::Observer {
    Observer(std::string observedKey, std::function<void(const UserDefaultsKeyChange&)> observerHandler)
        : key(std::move(observedKey)), handler_(std::move(observerHandler)) {}

    // Calls the handler on this thread unless the observation has ended.
    void call(const UserDefaultsKeyChange& change);
    // Ends the observation and returns once no call can start any more: a call under way on
    // another thread has returned, or has itself ended an observation (so it has begun). Calls on
    // this thread's stack are not waited for. True for the call that ended it.
    bool end();
    bool isActive() const;

    const std::string key;

private:
    struct Call;

    // Marks the calls under way on this thread as begun: an end() elsewhere need not wait for them.
    static void settleCallsOfThisThread();
    void settle();

    static constinit thread_local Call* innermostCall_;

    const std::function<void(const UserDefaultsKeyChange&)> handler_;
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    bool active_ = true;                // under mutex_
    std::uint64_t unsettledCalls_ = 0;  // under mutex_: counted calls not yet returned nor settled
};

// The state of one suite, shared by every UserDefaults object of its name: the domains, the key
// observers, and the suite's file. Made by UserDefaultsRegistry.
//
// Reads go to an immutable snapshot of the domains that each reading thread keeps until the suite
// changes, so readers share no lock and no counter. Changes are made under the suite's lock on
// the master domains; the next read publishes them as a new snapshot.
//
// The file may be shared with other processes. A write merges this process's changed and removed
// keys into the file's current content under the folder's lock, and a read notices at most
// fileCheckInterval after another process wrote (synchronize() at once) and takes its values,
// keeping this process's unwritten changes. Background writes of one suite are at least
// writeInterval apart; synchronize() and the write at exit are not held back.
class UserDefaultsStore : public std::enable_shared_from_this<UserDefaultsStore> {
public:
    using Dictionary = PropertyListValue::Dictionary;
    using Handler = std::function<void(const UserDefaultsKeyChange&)>;

    static constexpr double writeInterval = 0.5;                // seconds
    static constexpr std::uint64_t fileCheckInterval = 20'000'000;  // nanoseconds

    // Reads the file at filePath and removes temporary files a killed writer left; a file that
    // cannot be parsed is logged and moved aside, one that cannot be opened or read is logged and
    // read again later.
    UserDefaultsStore(std::string domainName, std::string filePath, Dictionary argumentDomain,
                      Dispatch::DispatchQueue writer);
    UserDefaultsStore(const UserDefaultsStore&) = delete;
    UserDefaultsStore& operator=(const UserDefaultsStore&) = delete;

    // The suites' log: subsystem "tessel.foundation", category "UserDefaults".
    static const OSLog& log();

    const std::string& domainName() const { return domainName_; }
    const std::string& filePath() const { return file_.path(); }

    // Calls visit with the value that key reads (null when no domain holds it). visit must not
    // touch any suite: the value lives in this thread's snapshot, which the next read may replace.
    template <class Visit>
    decltype(auto) read(std::string_view key, Visit&& visit) {
        return visit(snapshot().find(key));
    }

    // Raised with every change of the domains, other processes' writes included once taken.
    std::uint64_t generation();

    // Absent removes.
    void set(std::string_view key, std::optional<PropertyListValue> value);
    void registerDefaults(const Dictionary& defaults);
    Dictionary volatileDomain(std::string_view name) const;
    void setVolatileDomain(Dictionary domain, std::string_view name);
    std::optional<Dictionary> persistentDomain();
    void removePersistentDomain();

    std::shared_ptr<UserDefaultsObservation> observe(std::string_view key, Handler handler, bool initial);
    void removeObserver(const UserDefaultsObservation::Observer& observer);

    // Takes other processes' writes and writes pending changes, on the calling thread; false when
    // that failed or the store does not persist (its damaged file could not be moved aside, or it
    // was detached).
    bool synchronize();
    // Writes pending changes, if any, on the calling thread.
    bool writeIfNeeded();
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

    // What a write takes from the master domains: the domain to write, and the keys this process
    // changed since the last write, to merge into a file that another process changed.
    struct PendingWrite {
        std::uint64_t changeCount = 0;
        std::shared_ptr<const PropertyListValue> domain;
        bool domainExists = false;
        bool cleared = false;
        std::vector<std::string> changedKeys;
    };

    // The current snapshot, as this thread keeps it.
    const UserDefaultsSnapshot& snapshot();
    const UserDefaultsSnapshot& publishSnapshot();
    void checkFileIfDue();

    const Dictionary& persistentLocked() const { return *persistent_->as<Dictionary>(); }
    // The persistent domain to change in place: copied first when a snapshot or a write shares it.
    Dictionary& mutablePersistentLocked();
    const PropertyListValue* findLocked(std::string_view key) const;
    std::optional<PropertyListValue> valueLocked(std::string_view key) const;
    void changedLocked();
    // Runs change under the lock and delivers an update to the observers of every key whose
    // value it changed, after the lock is released.
    template <class Change>
    void changeDomains(Change&& change);
    static void deliver(const Delivery& delivery);

    // Under fileMutex_.
    void loadFileLocked(bool atStart);
    void refreshFromFileLocked();
    // Takes the file's domain as the base of the master persistent domain, keeping this
    // process's unwritten changes.
    void adoptFileDomainLocked(std::optional<PropertyListValue> fileDomain);
    // Moves a damaged file aside under the folder's lock and logs it with what follows; false
    // when it could not be (the store then stops persisting).
    bool moveDamagedFileAsideLocked(const std::string& reason, std::string_view outcome);
    bool writeLocked();

    void scheduleWrite();

    const std::string domainName_;
    const UserDefaultsFile file_;
    const Dispatch::DispatchQueue writer_;
    const std::uint64_t id_;

    mutable std::mutex mutex_;
    std::shared_ptr<const Dictionary> arguments_;
    std::shared_ptr<PropertyListValue> persistent_;
    bool persistentShared_ = false;
    std::shared_ptr<const Dictionary> registration_;
    std::map<std::string, Dictionary, std::less<>> otherVolatileDomains_;
    bool persistentExists_ = false;
    std::uint64_t changeCount_ = 0;
    // This process's changes not yet written: key -> the change count of its latest change.
    std::map<std::string, std::uint64_t, std::less<>> pending_;
    std::optional<std::uint64_t> clearedAt_;
    std::shared_ptr<const UserDefaultsSnapshot> snapshot_;  // null when the domains changed since
    std::map<std::string, ObserverList, std::less<>> observers_;
    // Raised (under mutex_) with every change of the domains; readers compare it with their own.
    std::atomic<std::uint64_t> version_{1};

    std::mutex fileMutex_;
    std::uint64_t writtenChangeCount_ = 0;  // under fileMutex_
    bool persisting_ = true;                // under fileMutex_
    UserDefaultsFile::Identity known_;      // under fileMutex_: the file as last read or written
    bool unreadableReported_ = false;       // under fileMutex_
    std::atomic<std::uint64_t> nextFileCheck_{0};

    // The dispatch time a background write is due (0: none scheduled), when it was scheduled
    // (monotonic), and the dispatch time the last write began.
    std::atomic<std::uint64_t> writeDue_{0};
    std::atomic<std::uint64_t> writeScheduledAt_{0};
    std::atomic<std::uint64_t> lastWriteBegan_{0};
};

} // namespace Foundation
