/*
 * Reads, replaces, deletes and sets aside one property list file that several processes may use.
 * read() returns the parsed dictionary or a status with a reason, along with an Identity that a
 * later identity() call can be compared to in order to notice a change. write() fills a temporary
 * file beside the target and renames it into place, so a reader opens either the old file or the
 * complete new one. The file methods do not take the folder's Lock themselves; that is left to the
 * caller, and makeFolder() has to succeed before locking or writing in a new folder.
 */
#include "Platform/Foundation/UserDefaults/UserDefaultsFile.hpp"

#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Foundation {
namespace {

std::string errorText(int error) {
    return std::strerror(error);
}

// "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".". Both "/" and "." are their own
// parents, which is what ends the recursion in makeFolders().
std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p, private to the user.
bool makeFolders(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    const std::string parent = parentFolder(path);
    if (parent != path && !makeFolders(parent)) return false;
    // Another process may create the folder between the stat and this call, so EEXIST counts as
    // success.
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped: if 4096 of
// 10000 are taken, 5904 remain. An interrupted call is repeated; on failure errno is left for the
// caller.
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
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check first (the caller holds the folder's lock).
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

UserDefaultsFile::Identity identityOf(const struct stat& status) {
    UserDefaultsFile::Identity identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
    identity.changed = status.st_ctim;
    return identity;
}

// Matches no identity, itself included: a file whose state could not be told is read again.
UserDefaultsFile::Identity unknownIdentity() {
    UserDefaultsFile::Identity identity;
    identity.exists = true;
    identity.size = -1;
    return identity;
}

bool sameTime(const timespec& left, const timespec& right) {
    return left.tv_sec == right.tv_sec && left.tv_nsec == right.tv_nsec;
}

// Shared by write(), which builds the name, and forEachTemporary(), which recognises it; the two
// have to agree.
constexpr std::size_t temporarySuffixLength = 6;  // mkostemp's XXXXXX

} // namespace

bool operator==(const UserDefaultsFile::Identity& left, const UserDefaultsFile::Identity& right) {
    // The negative size marks an unknown state and is tested first, so that even two such
    // identities differ. Two missing files are equal. For existing ones the inode shows a
    // replacement by rename, and the change time shows an edit whose modification time was set
    // back.
    if (left.size < 0 || right.size < 0) return false;
    if (!left.exists || !right.exists) return left.exists == right.exists;
    return left.device == right.device && left.inode == right.inode && left.size == right.size &&
           sameTime(left.modified, right.modified) && sameTime(left.changed, right.changed);
}

// Lock

std::optional<UserDefaultsFile::Lock> UserDefaultsFile::Lock::acquire(const std::string& folder) {
    // The folder is locked rather than the file because write() replaces the file: a lock on the
    // old one would not hold back a process that opens the new one.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Waits without a time limit. flock belongs to the open file, so a second acquire() in the
    // same process waits for the first Lock as well.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    return Lock(fd);
}

UserDefaultsFile::Lock::Lock(Lock&& other) noexcept : fd_(other.fd_) {
    // Without this the moved-from Lock would close the descriptor and release the lock early.
    other.fd_ = -1;
}

UserDefaultsFile::Lock::~Lock() {
    // Closing the only descriptor of the open file releases its flock.
    if (fd_ >= 0) ::close(fd_);
}

// File

UserDefaultsFile::UserDefaultsFile(std::string path) : path_(std::move(path)), folder_(parentFolder(path_)) {
    const std::size_t slash = path_.rfind('/');
    fileName_ = path_.substr(slash == std::string::npos ? 0 : slash + 1);
}

UserDefaultsFile::Identity UserDefaultsFile::identity() const {
    struct stat status {};
    if (::stat(path_.c_str(), &status) == 0) return identityOf(status);
    if (errno == ENOENT || errno == ENOTDIR) return Identity{};
    return unknownIdentity();
}

UserDefaultsFile::Contents UserDefaultsFile::read() const {
    Contents contents;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return contents;
        contents.status = Contents::Status::unreadable;
        contents.identity = unknownIdentity();
        contents.reason = errorText(error);
        return contents;
    }
    Data bytes;
    struct stat status {};
    // The state comes from the open descriptor, not the path, so it describes the file whose bytes
    // are read even if a rename replaces it meanwhile.
    if (::fstat(fd, &status) != 0) {
        contents.status = Contents::Status::unreadable;
        contents.identity = unknownIdentity();
        contents.reason = errorText(errno);
    } else if (!S_ISREG(status.st_mode)) {
        contents.status = Contents::Status::damaged;
        contents.identity = identityOf(status);
        contents.reason = "not a regular file";
    } else {
        contents.identity = identityOf(status);
        auto read = contentsOfDescriptor(fd, path_);
        if (read.isSuccess()) {
            bytes = std::move(read).successValue();
        } else {
            contents.status = Contents::Status::unreadable;
            contents.identity = unknownIdentity();
            const FileReadError& failure = read.failureValue();
            contents.reason = failure.posixError() != 0 ? errorText(failure.posixError()) : failure.debugDescription();
        }
    }
    ::close(fd);
    // A reason set above means there are no bytes to parse. Past this point a failure means
    // damaged content, and the identity taken from the descriptor is kept.
    if (!contents.reason.empty()) return contents;
    try {
        PropertyListValue value = PropertyListSerialization::propertyListFromData(bytes);
        if (value.is<PropertyListValue::Dictionary>()) {
            contents.status = Contents::Status::read;
            contents.domain = std::move(value);
            return contents;
        }
        contents.reason = "it holds " + std::string(value.typeName()) + ", not a dictionary";
    } catch (const Base::Error& error) {
        contents.reason = error.debugDescription();
    }
    contents.status = Contents::Status::damaged;
    return contents;
}

bool UserDefaultsFile::makeFolder() const {
    return makeFolders(folder_);
}

bool UserDefaultsFile::write(const PropertyListValue& domain, std::string& failure) const {
    Data bytes;
    try {
        bytes = PropertyListSerialization::dataFromPropertyList(domain, PropertyListFormat::binary);
    } catch (const Base::Error& error) {
        failure = "encoding: " + error.debugDescription();
        return false;
    }
    auto fail = [&](std::string_view step, int error) {
        failure = std::string(step) + ": " + errorText(error);
        return false;
    };
    // In the target's own folder because rename() cannot cross file systems. For "a.plist" the
    // name is ".a.plist." and six characters, which mkostemp fills in within this string.
    std::string temporary = folder_ + "/." + fileName_ + "." + std::string(temporarySuffixLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail("temporary file", errno);
    // The data is synced before the rename; otherwise a crash could leave the final name on
    // incomplete content.
    const bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes.data(), bytes.count()) && ::fsync(fd) == 0;
    // Saved now because close() and unlink() may overwrite errno.
    const int writeError = errno;
    if (::close(fd) != 0 && ok) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return fail("close", closeError);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail("write", writeError);
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return fail("rename", renameError);
    }
    return true;
}

bool UserDefaultsFile::remove(std::string& failure) const {
    // A file that is already gone counts as removed.
    if (::unlink(path_.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
    failure = errorText(errno);
    return false;
}

std::optional<std::string> UserDefaultsFile::moveAside() const {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path_ + ".damaged-" + stamp;
    // The stamp counts whole seconds, so two files set aside in the same second clash; the later
    // one gets "-2", then "-3" and so on. Errors other than a taken name end the search at once.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (renameNoReplace(path_, candidate)) return candidate;
        if (errno != EEXIST && errno != ENOTEMPTY) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

template <class Visit>
void UserDefaultsFile::forEachTemporary(Visit&& visit) const {
    DIR* folder = ::opendir(folder_.c_str());
    if (folder == nullptr) return;
    // The 2 stands for the dots around the file name. For "a.plist" the prefix is 9 characters and
    // a match is exactly 15 long, which keeps out the temporaries of suites with longer names.
    const std::size_t prefixLength = fileName_.size() + 2;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefixLength + temporarySuffixLength || name[0] != '.' ||
            name.substr(1, fileName_.size()) != fileName_ || name[prefixLength - 1] != '.') {
            continue;
        }
        if (!visit(name)) break;
    }
    ::closedir(folder);
}

bool UserDefaultsFile::hasTemporaries() const {
    bool found = false;
    forEachTemporary([&](std::string_view) {
        found = true;
        return false;
    });
    return found;
}

// Matches by name alone, so a temporary that another process is still writing would go too and its
// rename would fail; this belongs under the folder's lock.
int UserDefaultsFile::removeTemporaries() const {
    int removed = 0;
    forEachTemporary([&](std::string_view name) {
        const std::string path = folder_ + "/" + std::string(name);
        if (::unlink(path.c_str()) == 0) ++removed;
        return true;
    });
    return removed;
}

} // namespace Foundation
