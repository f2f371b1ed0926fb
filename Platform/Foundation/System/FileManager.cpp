/*
 * Carries out file-system work on URLs by reducing each to a plain path, making the system call
 * and translating a failed errno into a coded error with a readable sentence. Moves, creations and
 * removals pass through filePath first, so a URL that names no file throws before the disk is
 * touched; writeCode then decides which message is thrown. Lookups answer false or absent instead.
 * The shared state is the container root and the known groups, guarded by one mutex that is
 * released before any disk access.
 */
#include "Platform/Foundation/System/FileManager.hpp"

#include "Platform/Foundation/System/FileManagerError.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace Foundation {
namespace fs = std::filesystem;
namespace {

using Code = FileManagerError::Code;

// “name” for messages: the last component, as the platform names items.
std::string quoted(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    // A path ending in a slash has an empty last component, so "/tmp/" is shown whole rather than
    // as empty quotes.
    if (name.empty()) name = path;
    return "\u201C" + name + "\u201D";
}

// Several errno values share one code, so callers also pass the errno itself into the error.
// Anything unlisted becomes fileWriteUnknown, and the callers' default branches add the system's
// own text.
Code writeCode(int error) {
    switch (error) {
    case ENOENT: case ENOTDIR: return Code::fileNoSuchFile;
    case EEXIST: case ENOTEMPTY: return Code::fileWriteFileExists;
    case EACCES: case EPERM: return Code::fileWriteNoPermission;
    case ENOSPC: case EDQUOT: return Code::fileWriteOutOfSpace;
    case EROFS: return Code::fileWriteVolumeReadOnly;
    case ENAMETOOLONG: case EINVAL: return Code::fileWriteInvalidFileName;
    default: return Code::fileWriteUnknown;
    }
}

// The decoded path of a file URL; other URLs are refused.
std::string filePath(const URL& url, bool writing) {
    if (!url.isFileURL()) {
        throw FileManagerError(writing ? Code::fileWriteUnsupportedScheme : Code::fileReadUnsupportedScheme,
                               "The URL \u201C" + url.absoluteString() + "\u201D is not a file URL.",
                               url.absoluteString());
    }
    std::string path = url.path();
    // A NUL would end the C string early, and the system calls would then act on a shorter path
    // than the URL names.
    if (path.empty() || path.find('\0') != std::string::npos) {
        throw FileManagerError(Code::fileNoSuchFile, "The URL \u201C" + url.absoluteString() + "\u201D names no file.",
                               url.absoluteString());
    }
    return path;
}

// Without followLinks a dangling link still counts as present, which lets moves and removals act
// on the link itself. With it, the link's target must exist.
bool exists(const std::string& path, struct stat& info, bool followLinks) {
    return (followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) == 0;
}

URL defaultContainerRoot() {
    // Either variable counts only when it starts with "/"; an empty or relative value falls
    // through to the next choice, so neither ties the root to the current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return URL::fileURLWithPath(std::string(data) + "/tessel/AppGroups", true);
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return URL::fileURLWithPath(std::string(home) + "/.local/share/tessel/AppGroups", true);
    return FileManager::default_().temporaryDirectory().appendingPathComponent("tessel-AppGroups", true);
}

// The name becomes a single path component under the root, so whatever could climb out or nest
// deeper is refused: ".." and "a/b" fail, "a..b" passes.
bool isValidGroupName(std::string_view group) {
    return !group.empty() && group != "." && group != ".." && group.find('/') == std::string_view::npos &&
           group.find('\0') == std::string_view::npos;
}

[[noreturn]] void throwMoveError(int error, const std::string& from, const std::string& to) {
    const std::string names = quoted(from) + " couldn\u2019t be moved to " + quoted(fs::path(to).parent_path().string());
    switch (writeCode(error)) {
    case Code::fileNoSuchFile:
        throw FileManagerError(Code::fileNoSuchFile,
                               names + " because either the former doesn\u2019t exist, or the folder containing the "
                                       "latter doesn\u2019t exist.",
                               from, error);
    case Code::fileWriteFileExists:
        throw FileManagerError(Code::fileWriteFileExists,
                               names + " because an item with the same name already exists.", from, error);
    case Code::fileWriteNoPermission:
        throw FileManagerError(Code::fileWriteNoPermission,
                               quoted(from) + " couldn\u2019t be moved because you don\u2019t have permission to "
                                              "access " + quoted(fs::path(to).parent_path().string()) + ".",
                               from, error);
    default:
        throw FileManagerError(writeCode(error), names + ": " + std::generic_category().message(error) + ".", from,
                               error);
    }
}

} // namespace

FileManager& FileManager::default_() {
    static FileManager manager;
    return manager;
}

FileManager::FileManager() = default;

std::optional<URL> FileManager::containerURL(std::string_view groupIdentifier) const {
    if (!isValidGroupName(groupIdentifier)) return std::nullopt;
    // Fetched before the lock below, because containerRoot() takes the same non-recursive mutex
    // and would deadlock inside that block.
    URL root = containerRoot();
    {
        std::lock_guard lock(mutex_);
        if (knownGroups_ && !knownGroups_->contains(groupIdentifier)) return std::nullopt;
    }
    URL container = root.appendingPathComponent(groupIdentifier, true);
    std::error_code error;
    // A folder that is already there is no error, so repeated calls for one group give the same
    // URL.
    fs::create_directories(container.path(), error);
    if (error || !fileExists(container)) return std::nullopt;
    return container;
}

URL FileManager::containerRoot() const {
    {
        std::lock_guard lock(mutex_);
        if (containerRoot_) return *containerRoot_;
    }
    // Worked out at each call and not stored, so changes to the environment show until
    // setContainerRoot() fixes a root.
    return defaultContainerRoot();
}

void FileManager::setContainerRoot(const URL& directory) {
    // Only later calls see the new root; folders already made under the former one stay where they
    // are.
    std::lock_guard lock(mutex_);
    containerRoot_ = directory;
}

void FileManager::setKnownGroups(std::optional<std::set<std::string, std::less<>>> groups) {
    std::lock_guard lock(mutex_);
    knownGroups_ = std::move(groups);
}

URL FileManager::temporaryDirectory() const {
    std::error_code error;
    fs::path path = fs::temp_directory_path(error);
    // The lookup fails when the folder named by the environment is not a directory; /tmp is then
    // used without a check.
    if (error || path.empty()) path = "/tmp";
    return URL::fileURLWithPath(path.string(), true);
}

bool FileManager::fileExists(const URL& url, bool* isDirectory) const {
    if (!url.isFileURL()) return false;
    return fileExists(url.path(), isDirectory);
}

bool FileManager::fileExists(std::string_view path, bool* isDirectory) const {
    if (path.empty()) return false;
    struct stat info {};
    const std::string text(path);
    if (text.find('\0') != std::string::npos || !exists(text, info, true)) return false;
    // Written only when something was found; on a false answer the caller's variable keeps its old
    // value.
    if (isDirectory) *isDirectory = S_ISDIR(info.st_mode);
    return true;
}

void FileManager::moveItem(const URL& source, const URL& destination) const {
    const std::string from = filePath(source, false);
    const std::string to = filePath(destination, true);
    struct stat info {};
    if (!exists(from, info, false)) throwMoveError(ENOENT, from, to);
    // Refuses an existing destination without a window between the check and the rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    // EINVAL also comes back when a folder is moved into itself. The plain rename then fails the
    // same way, and its errno is the one reported.
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace rename: check, then rename.
        if (exists(to, info, false)) throwMoveError(EEXIST, from, to);
        if (::rename(from.c_str(), to.c_str()) == 0) return;
        // Replaces the first errno, so EXDEV from either rename leads to the copy below and any
        // other value is thrown.
        error = errno;
    }
    if (error != EXDEV) throwMoveError(error, from, to);

    // Another file system: copy everything, then remove the source.
    std::error_code copyError;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, copyError);
    if (copyError) {
        std::error_code ignored;
        // After EEXIST the destination is left alone, because the item in the way was not made by
        // this copy. A failed cleanup is ignored so that the copy's error is the one thrown.
        if (copyError.value() != EEXIST) fs::remove_all(to, ignored);
        throwMoveError(copyError.value(), from, to);
    }
    std::error_code removeError;
    // The source goes last, so a failed copy leaves it whole. If this removal fails, the copy
    // stays in place and the move still throws.
    fs::remove_all(from, removeError);
    if (removeError) throwMoveError(removeError.value(), from, to);
}

void FileManager::createDirectory(const URL& url, bool withIntermediateDirectories) const {
    const std::string path = filePath(url, true);
    struct stat info {};
    int code = 0;
    if (withIntermediateDirectories) {
        // Links are followed here, so a link to a folder counts as an existing folder and the call
        // succeeds.
        if (exists(path, info, true)) {
            if (S_ISDIR(info.st_mode)) return;
            // Set by hand, since no system call failed, so that a file in the way gives the same
            // message as a refused mkdir.
            code = EEXIST;
        } else {
            std::error_code error;
            fs::create_directories(path, error);
            if (!error) return;
            code = error.value();
        }
    } else {
        // No check is needed first: mkdir itself reports an existing item as EEXIST and a missing
        // parent as ENOENT. The process's umask narrows the 0777.
        if (::mkdir(path.c_str(), 0777) == 0) return;
        code = errno;
    }
    const std::string parent = quoted(fs::path(path).parent_path().string());
    switch (writeCode(code)) {
    case Code::fileWriteFileExists:
        throw FileManagerError(Code::fileWriteFileExists,
                               "The file " + quoted(path) + " couldn\u2019t be saved in the folder " + parent +
                                   " because a file with the same name already exists.",
                               path, code);
    case Code::fileNoSuchFile:
        throw FileManagerError(Code::fileNoSuchFile,
                               "The folder " + quoted(path) + " couldn\u2019t be made because the folder " + parent +
                                   " doesn\u2019t exist.",
                               path, code);
    case Code::fileWriteNoPermission:
        throw FileManagerError(Code::fileWriteNoPermission,
                               "You don\u2019t have permission to save the file " + quoted(path) + " in the folder " +
                                   parent + ".",
                               path, code);
    default:
        throw FileManagerError(writeCode(code),
                               "The folder " + quoted(path) + " couldn\u2019t be made: " +
                                   std::generic_category().message(code) + ".",
                               path, code);
    }
}

void FileManager::removeItem(const URL& url) const {
    const std::string path = filePath(url, true);
    struct stat info {};
    // remove_all treats a missing path as success with nothing removed, so absence has to be
    // caught here.
    if (!exists(path, info, false)) {
        throw FileManagerError(Code::fileNoSuchFile, quoted(path) + " couldn\u2019t be removed because it doesn\u2019t exist.",
                               path, ENOENT);
    }
    std::error_code error;
    fs::remove_all(path, error);
    if (!error) return;
    // The removal deletes as it goes, so a folder may already have lost part of its contents when
    // this error is thrown.
    const Code code = writeCode(error.value());
    if (code == Code::fileWriteNoPermission) {
        throw FileManagerError(code,
                               quoted(path) + " couldn\u2019t be removed because you don\u2019t have permission to "
                                              "access it.",
                               path, error.value());
    }
    throw FileManagerError(code, quoted(path) + " couldn\u2019t be removed: " + error.message() + ".", path,
                           error.value());
}

} // namespace Foundation
