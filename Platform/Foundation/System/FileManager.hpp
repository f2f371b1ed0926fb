#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Foundation {

// File-system operations on file URLs. Failures throw FileManagerError; a URL that is not a file
// URL fails with an unsupported-scheme error. Thread-safe.
class FileManager {
public:
    // The process's file manager.
    static FileManager& default_();

    // Its container root is the platform-like default (see containerRoot()); every group is known.
    FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // The shared folder of an application group: <container root>/<group>/, made when missing.
    // Absent for a group that is not known (when a set of known groups is given), for a name that
    // is empty, ".", ".." or holds "/" or a NUL, and when the folder cannot be made.
    std::optional<URL> containerURL(std::string_view groupIdentifier) const;

    // Where containerURL puts its folders: by default $XDG_DATA_HOME/tessel/AppGroups (or
    // ~/.local/share/tessel/AppGroups, or the temporary directory when there is no home).
    URL containerRoot() const;
    void setContainerRoot(const URL& directory);
    // Absent: every group is known (the default). A set: only those groups have a container.
    void setKnownGroups(std::optional<std::set<std::string, std::less<>>> groups);

    // The process's temporary directory ($TMPDIR or /tmp), as a directory URL.
    URL temporaryDirectory() const;

    // Whether anything is at the path; symbolic links are followed. isDirectory (when given)
    // receives whether it is a folder.
    bool fileExists(const URL& url, bool* isDirectory = nullptr) const;
    bool fileExists(std::string_view path, bool* isDirectory = nullptr) const;

    // Moves (renames) a file or folder. Fails when the source is missing or the destination exists;
    // across file systems the item is copied, then the source removed.
    void moveItem(const URL& source, const URL& destination) const;
    // With intermediate directories, missing parents are made and an existing folder is fine;
    // without, the parent must exist and the folder must not.
    void createDirectory(const URL& url, bool withIntermediateDirectories) const;
    // Removes a file, a symbolic link (not what it points to) or a folder with everything in it.
    // Fails when nothing is there.
    void removeItem(const URL& url) const;

private:
    mutable std::mutex mutex_;
    std::optional<URL> containerRoot_;
    std::optional<std::set<std::string, std::less<>>> knownGroups_;
};

} // namespace Foundation
