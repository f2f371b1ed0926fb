/*
 * Holds the domains of one suite in memory, serves reads from immutable snapshots and carries
 * changes to a file that other processes write too. A change made under mutex_ gets a number and
 * marks its key as pending; a delayed write on the queue then merges the pending keys over
 * whatever the file holds. Reads compare a version number with a per-thread cache and lock only
 * when it differs. fileMutex_ covers file work and is taken before mutex_, never after it.
 * Observers are called with neither held.
 */
#include "Platform/Foundation/UserDefaults/UserDefaultsStore.hpp"

#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace Foundation {
namespace {

std::uint64_t nanoseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

// A few milliseconds coarse, and read without a system call: cheap enough for every read.
std::uint64_t coarseNow() {
    return nanoseconds(CLOCK_MONOTONIC_COARSE);
}

// The clock that write deadlines are given in. Its values are not to be mixed with those of
// nanoseconds(), since the dispatch clock may be a manual one.
std::uint64_t dispatchNow() {
    return Dispatch::DispatchTime::now().uptimeNanoseconds();
}

// Starts at 1, so the 0 of an unused cache entry matches no store. Numbers are not reused as
// addresses are, so an entry left by a destroyed store cannot be taken for a new one.
std::uint64_t newStoreIdentifier() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The snapshots a thread read last, one per suite (for the few suites a process uses). Holding
// them keeps a read free of any write to memory that other threads share.
class ReadCache {
public:
    const UserDefaultsSnapshot* find(std::uint64_t store, std::uint64_t version) const {
        for (const Entry& entry : entries_) {
            // A store has at most one entry, so a stale version ends the search; the caller then
            // fetches the current snapshot.
            if (entry.store == store) return entry.version == version ? entry.snapshot.get() : nullptr;
        }
        return nullptr;
    }

    // Reuses the store's own slot, or else takes the slots in turn: with eight in use, a ninth
    // suite replaces the one in slot 0. The returned reference lasts until this thread replaces
    // that slot.
    const UserDefaultsSnapshot& keep(std::uint64_t store, std::uint64_t version,
                                     std::shared_ptr<const UserDefaultsSnapshot> snapshot) {
        Entry* slot = nullptr;
        for (Entry& entry : entries_) {
            if (entry.store == store) slot = &entry;
        }
        if (slot == nullptr) {
            slot = &entries_[next_];
            next_ = (next_ + 1) % entries_.size();
        }
        slot->store = store;
        slot->version = version;
        // Drops the snapshot held before, which may free whole dictionaries here, so the caller
        // must not hold the store's mutex.
        slot->snapshot = std::move(snapshot);
        return *slot->snapshot;
    }

private:
    struct Entry {
        std::uint64_t store = 0;
        std::uint64_t version = 0;
        std::shared_ptr<const UserDefaultsSnapshot> snapshot;
    };

    std::array<Entry, 8> entries_;
    std::size_t next_ = 0;
};

// The thread's cache. The pointer is trivial thread-local data, reached without an
// initialisation check on every read; the owner frees the cache when the thread ends.
thread_local ReadCache* threadReadCache = nullptr;

ReadCache& makeReadCache() {
    struct Owner {
        ReadCache cache;
        ~Owner() { threadReadCache = nullptr; }
    };
    thread_local Owner owner;
    // From now on readCache() reaches the cache through the plain pointer and skips this function.
    threadReadCache = &owner.cache;
    return owner.cache;
}

inline ReadCache& readCache() {
    ReadCache* cache = threadReadCache;
    return cache != nullptr ? *cache : makeReadCache();
}

constexpr std::uint64_t writeIntervalNanoseconds = static_cast<std::uint64_t>(UserDefaultsStore::writeInterval * 1e9);
// A scheduled write that has not run after this long was dropped (a test's manual clock went
// away with it); the next change schedules another.
constexpr std::uint64_t lostWriteNanoseconds = 3'000'000'000u;

} // namespace

const OSLog& UserDefaultsStore::log() {
    // Never destroyed: the at-exit write may log after other statics are gone.
    static const OSLog* handle = new OSLog("tessel.foundation", "UserDefaults");
    return *handle;
}

UserDefaultsStore::UserDefaultsStore(std::string domainName, std::string filePath, Dictionary argumentDomain,
                                     Dispatch::DispatchQueue writer)
    : domainName_(std::move(domainName)),
      file_(std::move(filePath)),
      writer_(std::move(writer)),
      id_(newStoreIdentifier()),
      arguments_(std::make_shared<const Dictionary>(std::move(argumentDomain))),
      persistent_(std::make_shared<PropertyListValue>()),
      registration_(std::make_shared<const Dictionary>()) {
    std::lock_guard fileLock(fileMutex_);
    // Loading at the start never calls scheduleWrite(), and must not: shared_from_this() does not
    // work until the constructor has returned.
    loadFileLocked(true);
    nextFileCheck_.store(coarseNow() + fileCheckInterval, std::memory_order_relaxed);
}

// Reads

const UserDefaultsSnapshot& UserDefaultsStore::snapshot() {
    // The usual path takes no lock and touches no shared reference count. The reference points
    // into this thread's cache, so a caller must not keep it across later reads or pass it to
    // another thread.
    if (const UserDefaultsSnapshot* kept = readCache().find(id_, generation())) return *kept;
    return publishSnapshot();
}

std::uint64_t UserDefaultsStore::generation() {
    if (coarseNow() >= nextFileCheck_.load(std::memory_order_relaxed)) checkFileIfDue();
    // Pairs with the release in changedLocked().
    return version_.load(std::memory_order_acquire);
}

const UserDefaultsSnapshot& UserDefaultsStore::publishSnapshot() {
    std::shared_ptr<const UserDefaultsSnapshot> current;
    std::uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        if (!snapshot_) {
            snapshot_ = std::make_shared<const UserDefaultsSnapshot>(
                UserDefaultsSnapshot{arguments_, persistent_, registration_});
            // From here persistent_ belongs to a snapshot too, so the next change must copy it
            // before writing.
            persistentShared_ = true;
        }
        current = snapshot_;
        // Read under the lock that made or found the snapshot, so the two belong together. Read
        // later, it could label old values with a newer version, and this thread would go on
        // serving them.
        version = version_.load(std::memory_order_relaxed);
    }
    // The snapshot this replaces, if the last of it, goes outside the lock.
    return readCache().keep(id_, version, std::move(current));
}

void UserDefaultsStore::checkFileIfDue() {
    const std::uint64_t now = coarseNow();
    std::uint64_t due = nextFileCheck_.load(std::memory_order_relaxed);
    // Two readers may both find the check due; the exchange below lets one move the time on, and
    // the other sees that due no longer matches and leaves.
    if (now < due) return;
    // One reader checks; the others go on with what they have.
    if (!nextFileCheck_.compare_exchange_strong(due, now + fileCheckInterval, std::memory_order_relaxed)) return;
    // A write under way takes the file's content itself.
    std::unique_lock fileLock(fileMutex_, std::try_to_lock);
    if (fileLock.owns_lock()) refreshFromFileLocked();
}

const PropertyListValue* UserDefaultsStore::findLocked(std::string_view key) const {
    return UserDefaultsSnapshot::find(*arguments_, persistentLocked(), *registration_, key);
}

std::optional<PropertyListValue> UserDefaultsStore::valueLocked(std::string_view key) const {
    const PropertyListValue* value = findLocked(key);
    if (value == nullptr) return std::nullopt;
    // A copy, so that it outlives the lock and later changes.
    return *value;
}

// Changes

UserDefaultsStore::Dictionary& UserDefaultsStore::mutablePersistentLocked() {
    // Copy on write: snapshots and a write under way may hold the old value. Whoever hands out
    // persistent_ has to set persistentShared_, or a change would alter what they are reading. A
    // copy is made once, and further changes go into it until it is shared again.
    if (persistentShared_) {
        persistent_ = std::make_shared<PropertyListValue>(*persistent_);
        persistentShared_ = false;
    }
    return *persistent_->as<Dictionary>();
}

// Called with mutex_ held after a searched domain has changed. Dropping the snapshot makes the
// next reader build one, and the new version makes the threads' cached ones stale. Several changes
// between two reads thus cost a single new snapshot.
void UserDefaultsStore::changedLocked() {
    snapshot_.reset();
    version_.fetch_add(1, std::memory_order_release);
}

// Runs without the store's mutexes, so a handler may read or change the suite. An observer ended
// since the list was copied turns the call away itself.
void UserDefaultsStore::deliver(const Delivery& delivery) {
    const UserDefaultsKeyChange change{UserDefaultsKeyChange::Kind::update, delivery.key, delivery.oldValue,
                                       delivery.newValue};
    for (const auto& observer : delivery.observers) observer->call(change);
}

void UserDefaultsStore::set(std::string_view key, std::optional<PropertyListValue> value) {
    Delivery delivery;
    bool persistentChanged = true;
    {
        std::lock_guard lock(mutex_);
        const auto observed = observers_.find(key);
        const bool isObserved = observed != observers_.end();
        // The value as a read finds it, across the domains. If an argument hides the key, old and
        // new values are equal, and set() still makes the delivery.
        if (isObserved) delivery.oldValue = valueLocked(key);
        // Kept as a flag, not an iterator, because mutablePersistentLocked() may put another
        // dictionary in place.
        const bool present = persistentLocked().contains(key);
        if (value) {
            Dictionary& domain = mutablePersistentLocked();
            if (present) {
                domain.find(key)->second = std::move(*value);
            } else {
                domain.emplace(std::string(key), std::move(*value));
            }
            persistentExists_ = true;
        } else if (present) {
            Dictionary& domain = mutablePersistentLocked();
            domain.erase(domain.find(key));
        } else {
            // Removing a key the domain does not hold needs no write and no new version.
            persistentChanged = false;
        }
        if (persistentChanged) {
            ++changeCount_;
            // The number tells a write which changes it carried. If key a is change 5 and is set
            // again as change 6 while a write of 5 runs, a stays pending afterwards. A pending key
            // with no value in the domain stands for a removal.
            if (const auto found = pending_.find(key); found != pending_.end()) {
                found->second = changeCount_;
            } else {
                pending_.emplace(std::string(key), changeCount_);
            }
            changedLocked();
        }
        if (isObserved) {
            delivery.newValue = valueLocked(key);
            // The copied list keeps the observers alive and lets others register or leave while
            // the handlers run.
            delivery.observers = observed->second;
            delivery.key = key;
        }
    }
    if (persistentChanged) scheduleWrite();
    deliver(delivery);
}

template <class Change>
void UserDefaultsStore::changeDomains(Change&& change) {
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(mutex_);
        deliveries.reserve(observers_.size());
        // Reads the observed keys before and after the change under one lock, so the difference is
        // due to this change alone. The change itself runs with mutex_ held and must not lock it
        // or call a handler.
        for (const auto& [key, list] : observers_) {
            deliveries.push_back(Delivery{list, key, valueLocked(key), std::nullopt});
        }
        change();
        changedLocked();
        for (Delivery& delivery : deliveries) delivery.newValue = valueLocked(delivery.key);
    }
    for (const Delivery& delivery : deliveries) {
        // Replacing a domain often leaves a key's value as it was, perhaps because a domain
        // searched earlier holds it; its observers are then not called.
        if (delivery.oldValue != delivery.newValue) deliver(delivery);
    }
}

void UserDefaultsStore::registerDefaults(const Dictionary& defaults) {
    if (defaults.empty()) return;
    changeDomains([&] {
        // Snapshots may share the old dictionary, so a copy is extended and put in its place. Keys
        // registered before and not named now stay. Nothing is marked as pending, as this domain
        // is not written to the file.
        auto registration = std::make_shared<Dictionary>(*registration_);
        for (const auto& [key, value] : defaults) registration->insert_or_assign(key, value);
        registration_ = std::move(registration);
    });
}

UserDefaultsStore::Dictionary UserDefaultsStore::volatileDomain(std::string_view name) const {
    std::lock_guard lock(mutex_);
    if (name == "NSArgumentDomain") return *arguments_;
    if (name == "NSRegistrationDomain") return *registration_;
    const auto found = otherVolatileDomains_.find(name);
    return found != otherVolatileDomains_.end() ? found->second : Dictionary{};
}

void UserDefaultsStore::setVolatileDomain(Dictionary domain, std::string_view name) {
    if (name == "NSArgumentDomain") {
        changeDomains([&] { arguments_ = std::make_shared<const Dictionary>(std::move(domain)); });
    } else if (name == "NSRegistrationDomain") {
        changeDomains([&] { registration_ = std::make_shared<const Dictionary>(std::move(domain)); });
    } else {
        // Other domains are stored but not searched by reads, so there is no new version and no
        // delivery.
        std::lock_guard lock(mutex_);
        otherVolatileDomains_.insert_or_assign(std::string(name), std::move(domain));
    }
}

std::optional<UserDefaultsStore::Dictionary> UserDefaultsStore::persistentDomain() {
    // Must come before mutex_ is taken, since it may take fileMutex_.
    checkFileIfDue();
    std::lock_guard lock(mutex_);
    // A suite that does not exist differs from an empty one, which gives an empty dictionary.
    if (!persistentExists_) return std::nullopt;
    return persistentLocked();
}

void UserDefaultsStore::removePersistentDomain() {
    bool changed = false;
    changeDomains([&] {
        changed = persistentExists_ || !persistentLocked().empty();
        persistent_ = std::make_shared<PropertyListValue>();
        persistentShared_ = false;
        persistentExists_ = false;
        pending_.clear();
        // Tells the next write to start from nothing instead of the file's values. If the erasure
        // is change 8 and a key is set as change 9, a write carrying 9 leaves that key alone in
        // the file. The pending keys cleared above are covered by the erasure.
        if (changed) clearedAt_ = ++changeCount_;
    });
    if (changed) scheduleWrite();
}

// Observers

std::shared_ptr<UserDefaultsObservation> UserDefaultsStore::observe(std::string_view key, Handler handler,
                                                                     bool initial) {
    auto observer = std::make_shared<UserDefaultsObservation::Observer>(std::string(key), std::move(handler));
    std::optional<PropertyListValue> current;
    {
        std::lock_guard lock(mutex_);
        auto found = observers_.find(key);
        if (found == observers_.end()) found = observers_.emplace(std::string(key), ObserverList{}).first;
        // Registered and read under one lock, so no change can fall unseen between the initial
        // value and the first update.
        found->second.push_back(observer);
        if (initial) current = valueLocked(key);
    }
    auto observation =
        std::make_shared<UserDefaultsObservation>(UserDefaultsObservation::Token{}, shared_from_this(), observer);
    if (initial) {
        const UserDefaultsKeyChange change{UserDefaultsKeyChange::Kind::initial, observer->key, std::nullopt,
                                           std::move(current)};
        observer->call(change);
    }
    return observation;
}

void UserDefaultsStore::removeObserver(const UserDefaultsObservation::Observer& observer) {
    std::lock_guard lock(mutex_);
    const auto found = observers_.find(observer.key);
    if (found == observers_.end()) return;
    ObserverList& list = found->second;
    std::erase_if(list, [&](const auto& entry) { return entry.get() == &observer; });
    // An empty list is dropped, so that set() and changeDomains() skip the values of keys nobody
    // observes.
    if (list.empty()) observers_.erase(found);
}

// Persistence

void UserDefaultsStore::loadFileLocked(bool atStart) {
    using Status = UserDefaultsFile::Contents::Status;
    UserDefaultsFile::Contents contents = file_.read();
    // Expects fileMutex_ to be held. Temporary files are looked for at the start only; the folder
    // lock is taken just for damage or such leftovers, so an ordinary load needs none.
    if (contents.status == Status::damaged || (atStart && file_.hasTemporaries())) {
        // Removing files is done under the folder's lock, where no other process is writing.
        if (auto folderLock = UserDefaultsFile::Lock::acquire(file_.folder())) {
            if (atStart) {
                if (const int removed = file_.removeTemporaries(); removed > 0) {
                    log().log(OSLogType::info, "Removed %{public}d temporary files of %{public}@ left by a write that "
                              "did not finish", removed, file_.path());
                }
            }
            if (contents.status == Status::damaged) {
                // Another process may have written a sound file meanwhile.
                contents = file_.read();
                if (contents.status == Status::damaged) {
                    if (!moveDamagedFileAsideLocked(contents.reason, atStart ? "the suite starts empty"
                                                                             : "the suite keeps what it holds")) {
                        // persisting_ is now false, so the damaged file stays in place untouched
                        // by this store.
                        return;
                    }
                    // The path is empty now. Recording that makes the next comparison find the
                    // file unchanged, until some process writes one.
                    known_ = file_.identity();
                    if (!atStart) {
                        // What this process holds is the last sound state: written again in place.
                        {
                            std::lock_guard lock(mutex_);
                            // Raises the number without a pending key, so that writeLocked() does
                            // not return early. As the file then matches known_, it writes the
                            // whole domain, not just changed keys.
                            ++changeCount_;
                        }
                        scheduleWrite();
                        return;
                    }
                    contents = UserDefaultsFile::Contents{};
                    contents.identity = known_;
                }
            }
        } else if (contents.status == Status::damaged) {
            // Without the lock the file may not be moved, so it is handled as one that could not
            // be read.
            contents.status = Status::unreadable;
            contents.reason = std::string("its folder could not be locked to move it aside: ") + std::strerror(errno);
        }
    }
    known_ = contents.identity;
    if (contents.status == Status::unreadable) {
        // Not damage: the file stays where it is and is read again at the next check.
        if (!unreadableReported_) {
            log().log(OSLogType::error,
                      "User defaults file %{public}@ could not be read (%{public}@); it is left in place, the "
                      "suite reads from memory and the file is read again later",
                      file_.path(), contents.reason);
        }
        unreadableReported_ = true;
        return;
    }
    // A later failure is reported again; repeated failures in between are logged once.
    unreadableReported_ = false;
    adoptFileDomainLocked(std::move(contents.domain));
}

void UserDefaultsStore::refreshFromFileLocked() {
    if (!persisting_) return;
    // One stat decides. This store's own writes update known_, so they are not read back.
    if (file_.identity() == known_) return;
    loadFileLocked(false);
}

void UserDefaultsStore::adoptFileDomainLocked(std::optional<PropertyListValue> fileDomain) {
    std::lock_guard lock(mutex_);
    // This process erased the suite and has not written since: the file's values are gone for it.
    if (clearedAt_) return;
    const bool fileExists = fileDomain.has_value();
    PropertyListValue domain = fileExists ? std::move(*fileDomain) : PropertyListValue();
    Dictionary& values = *domain.as<Dictionary>();
    const Dictionary& current = persistentLocked();
    // The file is the base and unwritten changes go over it. With a file of a=1, b=2 and a pending
    // a=5, the result is a=5, b=2; a pending key missing from memory is erased. No observer is
    // called for values taken from the file.
    for (const auto& entry : pending_) {
        const auto found = current.find(entry.first);
        if (found != current.end()) {
            values.insert_or_assign(entry.first, found->second);
        } else {
            values.erase(entry.first);
        }
    }
    // If another process removed the file, the suite is gone here too, unless it has changes still
    // to be written.
    persistentExists_ = fileExists || !values.empty() || (persistentExists_ && !pending_.empty());
    // Comes after the loop, since current refers to the dictionary replaced here.
    persistent_ = std::make_shared<PropertyListValue>(std::move(domain));
    persistentShared_ = false;
    changedLocked();
}

bool UserDefaultsStore::moveDamagedFileAsideLocked(const std::string& reason, std::string_view outcome) {
    if (const auto movedTo = file_.moveAside()) {
        log().log(OSLogType::error,
                  "User defaults file %{public}@ is unreadable (%{public}@); it was moved to %{public}@ and "
                  "%{public}@",
                  file_.path(), reason, *movedTo, outcome);
        return true;
    }
    // Taken at once, because the logging below may change errno.
    const std::string moveError = std::strerror(errno);
    persisting_ = false;
    log().log(OSLogType::fault,
              "User defaults file %{public}@ is unreadable (%{public}@) and could not be moved aside "
              "(%{public}@); the suite starts empty and its changes stay in memory",
              file_.path(), reason, moveError);
    return false;
}

void UserDefaultsStore::scheduleWrite() {
    std::uint64_t due = writeDue_.load(std::memory_order_acquire);
    // A due time of 0 means that no write is scheduled. The age is measured on the system's clock,
    // which goes on even when a manual dispatch clock stands still.
    if (due != 0 && nanoseconds(CLOCK_MONOTONIC) - writeScheduledAt_.load(std::memory_order_relaxed) <
                        lostWriteNanoseconds) {
        return;
    }
    // At most one background write per interval: the first change after a quiet spell is written
    // at once, the ones that follow it together at the end of the interval.
    const std::uint64_t now = dispatchNow();
    const std::uint64_t earliest = lastWriteBegan_.load(std::memory_order_relaxed) + writeIntervalNanoseconds;
    // Were the interval 10 s and the last write begun at 100 s, a change at 103 s would be written
    // at 110 s and one at 125 s at once. The upper bound keeps the wait to one interval if the
    // last start lies ahead of now. At least 1, as 0 means none.
    const std::uint64_t deadline = std::max<std::uint64_t>(std::clamp(earliest, now, now + writeIntervalNanoseconds), 1);
    // Of several threads changing the suite at once, one wins here and schedules; its write
    // carries the others' changes too.
    if (!writeDue_.compare_exchange_strong(due, deadline, std::memory_order_acq_rel)) return;
    writeScheduledAt_.store(nanoseconds(CLOCK_MONOTONIC), std::memory_order_relaxed);
    auto work = [self = shared_from_this()] {
        // Stamped before the next change may schedule again, so that one waits a whole interval.
        self->lastWriteBegan_.store(dispatchNow(), std::memory_order_relaxed);
        // Cleared before the write, so a change made during it schedules another. Cleared
        // afterwards, such a change would count on a write that had already taken its values.
        self->writeDue_.store(0, std::memory_order_release);
        self->writeIfNeeded();
    };
    if (deadline <= now) {
        writer_.async(std::move(work));
    } else {
        writer_.asyncAfter(Dispatch::DispatchTime::fromUptimeNanoseconds(deadline), std::move(work));
    }
}

bool UserDefaultsStore::synchronize() {
    std::lock_guard fileLock(fileMutex_);
    if (!persisting_) return false;
    // Brings in other processes' values even when this one has nothing to write, a case in which
    // writeLocked() returns before looking at the file.
    refreshFromFileLocked();
    return writeLocked();
}

bool UserDefaultsStore::writeIfNeeded() {
    std::lock_guard fileLock(fileMutex_);
    return writeLocked();
}

void UserDefaultsStore::detach() {
    // Waits for a write under way to finish. Reads and changes go on in memory afterwards.
    std::lock_guard fileLock(fileMutex_);
    persisting_ = false;
}

bool UserDefaultsStore::writeLocked() {
    using Status = UserDefaultsFile::Contents::Status;
    if (!persisting_) return false;
    PendingWrite pending;
    {
        std::lock_guard lock(mutex_);
        // Nothing changed since the last successful write. A failed write leaves the written
        // number and pending_ alone, so the next attempt carries the same changes again.
        if (changeCount_ == writtenChangeCount_) return true;
        pending.changeCount = changeCount_;
        // Shared, not copied: the next change copies it.
        pending.domain = persistent_;
        persistentShared_ = true;
        pending.domainExists = persistentExists_;
        pending.cleared = clearedAt_.has_value();
        pending.changedKeys.reserve(pending_.size());
        for (const auto& entry : pending_) pending.changedKeys.push_back(entry.first);
    }
    lastWriteBegan_.store(dispatchNow(), std::memory_order_relaxed);
    // what: the step that failed and why.
    auto fail = [&](const std::string& what) {
        log().log(OSLogType::error, "User defaults file %{public}@ could not be written (%{public}@)", file_.path(),
                  what);
        return false;
    };
    if (!file_.makeFolder()) return fail(std::string("folder: ") + std::strerror(errno));
    // Held from the comparison below until the new file's identity is known, so no other process
    // can write between reading, merging and renaming.
    auto folderLock = UserDefaultsFile::Lock::acquire(file_.folder());
    if (!folderLock) return fail(std::string("lock: ") + std::strerror(errno));

    // Another process wrote since this one last read or wrote: its values are the base, this
    // process's changed and removed keys go over them.
    std::optional<PropertyListValue> merged;
    if (!(file_.identity() == known_)) {
        UserDefaultsFile::Contents contents = file_.read();
        if (contents.status == Status::unreadable) {
            known_ = contents.identity;
            return fail("read: " + contents.reason);
        }
        if (contents.status == Status::damaged) {
            // What this process holds is then the last sound state, and is written in its place.
            if (!moveDamagedFileAsideLocked(contents.reason, "this process's values are written in its place")) {
                return false;
            }
        } else {
            // If another process removed the file, the base is empty and this one's unchanged keys
            // are not put back: with a=1, b=2 in memory and a then set to 3, the new file holds
            // a=3 alone.
            merged = contents.status == Status::read && !pending.cleared ? std::move(*contents.domain)
                                                                         : PropertyListValue();
            Dictionary& values = *merged->as<Dictionary>();
            const Dictionary& ours = *pending.domain->as<Dictionary>();
            for (const std::string& key : pending.changedKeys) {
                const auto found = ours.find(key);
                if (found != ours.end()) {
                    values.insert_or_assign(key, found->second);
                } else {
                    values.erase(key);
                }
            }
        }
    }
    const PropertyListValue& written = merged ? *merged : *pending.domain;
    // Removing the last key by set() keeps the suite in existence, so an empty dictionary is
    // written; the file is removed only for an erased suite with nothing to store.
    const bool removal = !pending.domainExists && written.as<Dictionary>()->empty();
    std::string failure;
    if (removal ? !file_.remove(failure) : !file_.write(written, failure)) {
        if (removal) {
            log().log(OSLogType::error, "User defaults file %{public}@ could not be removed (%{public}@)",
                      file_.path(), failure);
            return false;
        }
        return fail(failure);
    }
    // Taken before the folder lock is released. Afterwards another process's file could be
    // recorded as this one's own and would not be read.
    known_ = file_.identity();
    folderLock.reset();

    {
        std::lock_guard lock(mutex_);
        // There is a merged domain only if the file had changed, and memory then takes it over. An
        // erasure made during the write wins: with 7 written and the suite erased as change 8,
        // memory stays empty.
        if (merged && !(clearedAt_ && *clearedAt_ > pending.changeCount)) {
            // Changes made while writing go over what was written.
            Dictionary& values = *merged->as<Dictionary>();
            const Dictionary& current = persistentLocked();
            for (const auto& [key, count] : pending_) {
                // Changes up to the written number are in the merged values already; a key changed
                // later takes its value from memory, or is erased if memory no longer has it.
                if (count <= pending.changeCount) continue;
                const auto found = current.find(key);
                if (found != current.end()) {
                    values.insert_or_assign(key, found->second);
                } else {
                    values.erase(key);
                }
            }
            persistentExists_ = persistentExists_ || !values.empty();
            persistent_ = std::make_shared<PropertyListValue>(std::move(*merged));
            persistentShared_ = false;
            changedLocked();
        }
        // Changes numbered after the written one stay pending for the next write.
        std::erase_if(pending_, [&](const auto& entry) { return entry.second <= pending.changeCount; });
        if (clearedAt_ && *clearedAt_ <= pending.changeCount) clearedAt_.reset();
    }
    // The number captured at the start, not the current one: if changes came in meanwhile the two
    // differ, and the next call writes them.
    writtenChangeCount_ = pending.changeCount;
    return true;
}

} // namespace Foundation
