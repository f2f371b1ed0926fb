#pragma once

#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <ctime>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Foundation {

// The file of one user-defaults suite, <folder>/<name>.plist, as several processes share it. A
// write goes to a temporary file beside it (".<name>.plist.XXXXXX"), is synced and renamed into
// place, so a reader never needs a lock and a killed writer leaves the previous file. Writers,
// and whoever removes a damaged or left-over file, hold the folder's advisory lock (Lock).
class UserDefaultsFile {
public:
    // One version of the file: every write puts a new file in place, so a write by any process
    // changes it.
    struct Identity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};

        friend bool operator==(const Identity& left, const Identity& right);
    };

    struct Contents {
        enum class Status {
            absent,
            read,        // domain holds the file's dictionary
            unreadable,  // could not be opened or read (too many open files, permission, I/O)
            damaged,     // read, but not a property list holding a dictionary
        };
        Status status = Status::absent;
        Identity identity;  // of the file that was read
        std::optional<PropertyListValue> domain;
        std::string reason;  // why unreadable or damaged
    };

    // The folder's exclusive flock, held for the life of the object. Every process that writes
    // suites in the folder takes it, so one process's write never interleaves with another's.
    class Lock {
    public:
        // Waits for the lock; absent (with errno) when the folder cannot be opened or locked.
        static std::optional<Lock> acquire(const std::string& folder);

        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&&) = delete;
        Lock(const Lock&) = delete;
        ~Lock();

    private:
        explicit Lock(int fd) : fd_(fd) {}
        int fd_;
    };

    explicit UserDefaultsFile(std::string path);

    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }

    // A stat of the path: absent when there is no file; an identity that matches nothing (not
    // even itself) when it cannot be told.
    Identity identity() const;
    Contents read() const;

    // Makes the folder (and its parents) private to the user; false with errno.
    bool makeFolder() const;

    // The following are called with the Lock held.

    // Writes domain (a dictionary) to a temporary file, syncs it and renames it into place. On
    // failure, gives the step that failed and why, and leaves the file as it was.
    bool write(const PropertyListValue& domain, std::string& failure) const;
    bool remove(std::string& failure) const;
    // Moves the file to <path>.damaged-<UTC time>[-n], never replacing an earlier copy; gives the
    // new path, or absent with errno.
    std::optional<std::string> moveAside() const;
    // Temporary files of this suite: none is being written while the Lock is held, so any there
    // was left by a process killed while writing. The first needs no lock: it only looks.
    bool hasTemporaries() const;
    int removeTemporaries() const;

private:
    template <class Visit>
    void forEachTemporary(Visit&& visit) const;

    std::string path_;
    std::string folder_;
    std::string fileName_;
};

} // namespace Foundation
