/*
 * Holds a suite's layered settings in memory, tells key observers about changes and keeps the
 * persistent layer in a property list file. The constructor loads the file; lookups then use
 * memory alone. A change is made under mutex_, raises changeCount_ when it touches the persistent
 * domain, and queues a background write; handlers run after the lock is released. The writer
 * copies the domain under mutex_ and does its disk work under fileMutex_ alone. Where both locks
 * are needed, fileMutex_ is taken first.
 */
#include "Platform/Foundation/UserDefaultsStore.hpp"

#include "Platform/Foundation/OSLog.hpp"
#include "Platform/Foundation/PropertyListSerialization.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Foundation {
namespace {

std::string errorText(int error) {
    // Copied into a string at once, because a later strerror call may overwrite the buffer it
    // returns.
    return std::strerror(error);
}

// The folder part by text alone: "/a/b" gives "/a", "/b" gives "/", and "b" gives ".".
std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p, private to the user.
bool makeFolders(const std::string& path, int& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        error = ENOTDIR;
        return false;
    }
    // Parents are made first. The recursion ends at "/" or ".", which are their own parents.
    const std::string parent = parentFolder(path);
    if (parent != path && !makeFolders(parent, error)) return false;
    // EEXIST counts as success because another process may create the folder between the stat and
    // this call.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
    error = errno;
    return false;
}

// Writes the whole buffer across short writes and interrupted calls. On false, errno still holds
// the failed write's error.
bool writeAll(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Renames without replacing anything at the destination.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL and ENOSYS mean the flag or the call is unsupported; other errors, EEXIST included,
    // go to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check first (the folder is the user's own).
    if (::access(to.c_str(), F_OK) == 0) {
        // Set by hand so that moveAside sees a taken name the same way from both paths.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Moves a damaged file to <path>.damaged-<UTC time>[-n]; gives the new path, or absent with errno.
std::optional<std::string> moveAside(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    // The stamp takes 16 characters and a terminator, so it fits the 32 bytes.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path + ".damaged-" + stamp;
    // Only a taken name leads to another try: the bare stamp first, then "-2" up to "-100". Other
    // errors end the loop at once, with errno left for the caller to log.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (renameNoReplace(path, candidate)) return candidate;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace

const OSLog& UserDefaultsStore::log() {
    // Never destroyed: the at-exit write may log after other statics are gone.
    static const OSLog* handle = new OSLog("tessel.foundation", "UserDefaults");
    return *handle;
}

UserDefaultsStore::UserDefaultsStore(std::string domainName, std::string filePath, Dictionary argumentDomain,
                                     Dispatch::DispatchQueue writer)
    : domainName_(std::move(domainName)),
      filePath_(std::move(filePath)),
      writer_(std::move(writer)),
      arguments_(std::move(argumentDomain)) {
    // Runs before any other thread can hold the store, so load() fills the domains without taking
    // mutex_.
    load();
}

// Lookups

const PropertyListValue* UserDefaultsStore::findLocked(std::string_view key) const {
    // The order is the precedence: arguments hide persistent values, which hide registered
    // defaults. With 1 registered and 2 persistent, a key reads 2; once the persistent value is
    // removed, it reads 1 again. The caller must hold mutex_, and the pointer returned is good
    // only while the lock is held and the domains stay unchanged.
    for (const Dictionary* domain : {&arguments_, &persistent_, &registration_}) {
        if (domain->empty()) continue;
        const auto found = domain->find(key);
        if (found != domain->end()) return &found->second;
    }
    return nullptr;
}

// A copy of what the key reads, for use after the lock is released.
std::optional<PropertyListValue> UserDefaultsStore::valueLocked(std::string_view key) const {
    const PropertyListValue* value = findLocked(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Changes

void UserDefaultsStore::deliver(const Delivery& delivery) {
    const UserDefaultsKeyChange change{UserDefaultsKeyChange::Kind::update, delivery.key, delivery.oldValue,
                                       delivery.newValue};
    for (const auto& observer : delivery.observers) {
        // Checked just before each call, since the observer list was copied earlier and an
        // observation may have ended since.
        if (observer->active.load(std::memory_order_acquire)) observer->handler(change);
    }
}

void UserDefaultsStore::set(std::string_view key, std::optional<PropertyListValue> value) {
    Delivery delivery;
    bool persistentChanged = true;
    {
        std::unique_lock lock(mutex_);
        const auto observed = observers_.find(key);
        const bool isObserved = observed != observers_.end();
        // Taken before the change below overwrites or erases the value, and only for observed
        // keys, which spares other writes the copy.
        if (isObserved) delivery.oldValue = valueLocked(key);
        const auto existing = persistent_.find(key);
        if (value) {
            if (existing != persistent_.end()) {
                existing->second = std::move(*value);
            } else {
                persistent_.emplace(std::string(key), std::move(*value));
            }
            // Stays true when later removals empty the domain, so an emptied domain is written as
            // an empty dictionary. Only removePersistentDomain() leads to the file's deletion.
            persistentExists_ = true;
        } else if (existing != persistent_.end()) {
            persistent_.erase(existing);
        } else {
            // Removing a key the persistent domain lacks leaves nothing to write, even if another
            // domain still supplies a value.
            persistentChanged = false;
        }
        if (persistentChanged) ++changeCount_;
        if (isObserved) {
            // Read back through all the domains rather than taken from the argument: an argument
            // value may hide the one just set, and a removal may uncover a registered default.
            delivery.newValue = valueLocked(key);
            delivery.observers = observed->second;
            delivery.key = key;
        }
    }
    if (persistentChanged) scheduleWrite();
    // Outside the lock, so a handler may call back into the store. For an unobserved key the
    // observer list is empty and this does nothing.
    deliver(delivery);
}

template <class Change>
void UserDefaultsStore::changeDomains(Change&& change) {
    // Records what every observed key reads before and after the change, all under one lock, so
    // that no other change slips in between the two values.
    std::vector<Delivery> deliveries;
    {
        std::unique_lock lock(mutex_);
        deliveries.reserve(observers_.size());
        for (const auto& [key, list] : observers_) {
            deliveries.push_back(Delivery{list, key, valueLocked(key), std::nullopt});
        }
        change();
        for (Delivery& delivery : deliveries) delivery.newValue = valueLocked(delivery.key);
    }
    for (const Delivery& delivery : deliveries) {
        // Keys that read the same are skipped: registering a default for a key that has a
        // persistent value changes nothing an observer can see.
        if (delivery.oldValue != delivery.newValue) deliver(delivery);
    }
}

void UserDefaultsStore::registerDefaults(const Dictionary& defaults) {
    if (defaults.empty()) return;
    changeDomains([&] {
        // Merges into earlier registrations: a repeated key takes the new value, other keys stay.
        // changeCount_ is left alone because this domain is not written to the file.
        for (const auto& [key, value] : defaults) registration_.insert_or_assign(key, value);
    });
}

UserDefaultsStore::Dictionary UserDefaultsStore::volatileDomain(std::string_view name) const {
    std::shared_lock lock(mutex_);
    if (name == "NSArgumentDomain") return arguments_;
    if (name == "NSRegistrationDomain") return registration_;
    const auto found = otherVolatileDomains_.find(name);
    return found != otherVolatileDomains_.end() ? found->second : Dictionary{};
}

void UserDefaultsStore::setVolatileDomain(Dictionary domain, std::string_view name) {
    if (name == "NSArgumentDomain") {
        changeDomains([&] { arguments_ = std::move(domain); });
    } else if (name == "NSRegistrationDomain") {
        changeDomains([&] { registration_ = std::move(domain); });
    } else {
        // Lookups do not search these domains, so storing one cannot change what a key reads and
        // no observer needs telling.
        std::unique_lock lock(mutex_);
        otherVolatileDomains_.insert_or_assign(std::string(name), std::move(domain));
    }
}

std::optional<UserDefaultsStore::Dictionary> UserDefaultsStore::persistentDomain() const {
    std::shared_lock lock(mutex_);
    // Absent means no domain exists; a domain whose keys were all removed gives an empty
    // dictionary instead.
    if (!persistentExists_) return std::nullopt;
    return persistent_;
}

void UserDefaultsStore::removePersistentDomain() {
    bool changed = false;
    changeDomains([&] {
        // Must be worked out before the clear. Removing a domain that does not exist then raises
        // no count and queues no write.
        changed = persistentExists_ || !persistent_.empty();
        persistent_.clear();
        persistentExists_ = false;
        if (changed) ++changeCount_;
    });
    if (changed) scheduleWrite();
}

// Observers

std::shared_ptr<UserDefaultsObservation> UserDefaultsStore::observe(std::string_view key, Handler handler,
                                                                     bool initial) {
    auto observer = std::make_shared<UserDefaultsObservation::Observer>(std::string(key), std::move(handler));
    std::optional<PropertyListValue> current;
    {
        std::unique_lock lock(mutex_);
        auto found = observers_.find(key);
        if (found == observers_.end()) found = observers_.emplace(std::string(key), ObserverList{}).first;
        found->second.push_back(observer);
        // Read under the same lock that registers the observer, so a change made later finds the
        // observer in the list.
        if (initial) current = valueLocked(key);
    }
    // shared_from_this() requires the store to be owned by a shared_ptr already.
    auto observation =
        std::make_shared<UserDefaultsObservation>(UserDefaultsObservation::Token{}, shared_from_this(), observer);
    if (initial) {
        const UserDefaultsKeyChange change{UserDefaultsKeyChange::Kind::initial, observer->key, std::nullopt,
                                           std::move(current)};
        // Runs on the calling thread before observe() returns, so the handler cannot yet rely on
        // the returned observation.
        observer->handler(change);
    }
    return observation;
}

void UserDefaultsStore::removeObserver(const UserDefaultsObservation::Observer& observer) {
    std::unique_lock lock(mutex_);
    const auto found = observers_.find(observer.key);
    if (found == observers_.end()) return;
    ObserverList& list = found->second;
    // Matched by address, since several observers may share a key.
    std::erase_if(list, [&](const auto& entry) { return entry.get() == &observer; });
    // Empty lists are dropped so that finding a key in observers_ means it has an observer; set()
    // uses this to decide whether to copy values.
    if (list.empty()) observers_.erase(found);
}

// Persistence

void UserDefaultsStore::load() {
    const int fd = ::open(filePath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file or folder is the normal state of a suite not yet written: it starts empty
        // with nothing logged.
        if (error != ENOENT && error != ENOTDIR) fileIsDamaged(errorText(error));
        return;
    }
    Data bytes;
    std::string failure;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failure = errorText(errno);
    } else if (!S_ISREG(status.st_mode)) {
        failure = "not a regular file";
    } else {
        std::vector<std::uint8_t>& buffer = bytes.mutableBytes();
        buffer.resize(static_cast<std::size_t>(status.st_size));
        std::size_t filled = 0;
        for (;;) {
            // Keeps room for at least one byte, so a count of 0 can only mean the end of the file.
            // A 100-byte file fills the buffer, which grows to 4196; the next read gives 0 and the
            // buffer is trimmed to 100. A file that grew after fstat is still read to its end.
            if (filled == buffer.size()) buffer.resize(buffer.size() + 4096);
            const ssize_t count = ::read(fd, buffer.data() + filled, buffer.size() - filled);
            if (count < 0) {
                if (errno == EINTR) continue;
                failure = errorText(errno);
                break;
            }
            if (count == 0) break;
            filled += static_cast<std::size_t>(count);
        }
        buffer.resize(filled);
    }
    ::close(fd);
    if (failure.empty()) {
        try {
            PropertyListValue contents = PropertyListSerialization::propertyListFromData(bytes);
            if (auto* domain = contents.as<Dictionary>()) {
                // changeCount_ is not raised, so content just loaded is not written back.
                persistent_ = std::move(*domain);
                persistentExists_ = true;
                return;
            }
            failure = "it holds " + std::string(contents.typeName()) + ", not a dictionary";
        } catch (const Base::Error& error) {
            failure = error.debugDescription();
        }
    }
    fileIsDamaged(failure);
}

void UserDefaultsStore::fileIsDamaged(const std::string& reason) {
    // Moving the file away keeps its content: the next write would otherwise rename a new file
    // over it.
    if (const auto movedTo = moveAside(filePath_)) {
        log().log(OSLogType::error,
                  "User defaults file %{public}@ is unreadable (%{public}@); it was moved to %{public}@ and "
                  "the suite starts empty",
                  filePath_, reason, *movedTo);
        return;
    }
    const std::string moveError = errorText(errno);
    // With the damaged file still in place, writing stays off so that it is not replaced.
    persisting_ = false;
    log().log(OSLogType::fault,
              "User defaults file %{public}@ is unreadable (%{public}@) and could not be moved aside "
              "(%{public}@); the suite starts empty and its changes stay in memory",
              filePath_, reason, moveError);
}

void UserDefaultsStore::scheduleWrite() {
    // One queued task serves all changes made before it starts; the first caller queues it and the
    // others return here.
    if (writeScheduled_.exchange(true, std::memory_order_acq_rel)) return;
    writer_.async([self = shared_from_this()] {
        // Cleared before the write. If it were cleared afterwards, a change made after the domain
        // was copied would find the flag set, queue nothing and stay unwritten until some later
        // change.
        self->writeScheduled_.store(false, std::memory_order_release);
        self->writeIfNeeded();
    });
}

bool UserDefaultsStore::synchronize() {
    return writeIfNeeded();
}

void UserDefaultsStore::detach() {
    // Waits for a write under way; once this returns, writeIfNeeded() refuses to write.
    std::lock_guard fileLock(fileMutex_);
    persisting_ = false;
}

bool UserDefaultsStore::writeIfNeeded() {
    // Held through the whole write, so two writers cannot overlap and an older copy cannot replace
    // a newer one.
    std::lock_guard fileLock(fileMutex_);
    if (!persisting_) return false;
    std::uint64_t count = 0;
    std::optional<Dictionary> snapshot;
    {
        std::shared_lock lock(mutex_);
        count = changeCount_;
        if (count == writtenChangeCount_) return true;
        // Copied so that encoding and disk work run without mutex_. Left absent when the domain
        // was removed, which selects removeFile() below.
        if (persistentExists_) snapshot = persistent_;
    }
    const bool written = snapshot ? writeFile(*snapshot) : removeFile();
    // Records the count that was copied, not the current one. If 7 was copied and a change makes
    // it 8 during the write, the next call sees 8 against 7 and writes again. A failure leaves the
    // old count, so the next call retries.
    if (written) writtenChangeCount_ = count;
    return written;
}

bool UserDefaultsStore::writeFile(const Dictionary& domain) {
    Data bytes;
    try {
        // Encoded before any file is touched, so a value that cannot be encoded leaves the
        // existing file as it was.
        bytes = PropertyListSerialization::dataFromPropertyList(PropertyListValue(domain),
                                                                PropertyListFormat::binary);
    } catch (const Base::Error& error) {
        log().log(OSLogType::fault, "User defaults of %{public}@ could not be encoded: %{public}@", domainName_,
                  error.debugDescription());
        return false;
    }
    auto fail = [&](std::string_view step, int error) {
        log().log(OSLogType::error, "User defaults file %{public}@ could not be written (%{public}@: %{public}@)",
                  filePath_, step, errorText(error));
        return false;
    };
    const std::string folder = parentFolder(filePath_);
    int folderError = 0;
    if (!makeFolders(folder, folderError)) return fail("folder", folderError);

    const std::size_t slash = filePath_.rfind('/');
    // In the target's own folder, because rename cannot cross file systems. "/a/b" gives
    // "/a/.b.XXXXXX", whose last six characters mkostemp replaces in place.
    std::string temporary = folder + "/." + filePath_.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail("temporary file", errno);
    // Stops at the first failing step, so errno names that step's error. The fsync comes before
    // the rename so that the new name does not appear ahead of its data after a crash.
    const bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes.data(), bytes.count()) && ::fsync(fd) == 0;
    // Saved now because close() may overwrite errno.
    const int writeError = errno;
    // close() can report a delayed write error, so the file is not renamed into place unless it
    // succeeds.
    if (::close(fd) != 0 && ok) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return fail("close", closeError);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail("write", writeError);
    }
    // Replaces the old file in one step: a process opening the path gets the old content or the
    // new, not a partial file.
    if (::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return fail("rename", renameError);
    }
    return true;
}

bool UserDefaultsStore::removeFile() {
    // A file or folder that is already gone counts as removed, so the caller can mark the change
    // as written.
    if (::unlink(filePath_.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
    log().log(OSLogType::error, "User defaults file %{public}@ could not be removed (%{public}@)", filePath_,
              errorText(errno));
    return false;
}

} // namespace Foundation
