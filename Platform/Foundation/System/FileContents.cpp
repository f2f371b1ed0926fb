#include "Platform/Foundation/System/FileContents.hpp"

#include "Platform/Foundation/URLs/URL.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <vector>

namespace Foundation {

namespace {

using Reason = FileReadError::Reason;
using Outcome = Base::Result<Data, FileReadError>;

Outcome failure(Reason reason, std::string_view name, int posixError = 0) {
    return Outcome::failure(FileReadError(reason, std::string(name), posixError));
}

// -1 with errno set on failure; EINTR is retried.
ssize_t readSome(int descriptor, std::uint8_t* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(descriptor, into, count);
        if (got >= 0 || errno != EINTR) return got;
    }
}

Outcome readAll(int descriptor, const struct stat& status, std::string_view name, std::size_t maximumSize) {
    const bool regular = S_ISREG(status.st_mode);
    if (regular && static_cast<std::uintmax_t>(status.st_size) > maximumSize) return failure(Reason::tooLarge, name);
    try {
        std::vector<std::uint8_t> bytes;
        // A regular file is read straight into a buffer of its size; what it may hold beyond
        // (it grew, or like /proc it reports no size) and streams come in through a small buffer.
        if (regular) bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t filled = 0;
        for (;;) {
            if (filled < bytes.size()) {
                const ssize_t got = readSome(descriptor, bytes.data() + filled, bytes.size() - filled);
                if (got < 0) return failure(Reason::unreadable, name, errno);
                if (got == 0) break;
                filled += static_cast<std::size_t>(got);
                continue;
            }
            std::uint8_t chunk[16384];
            const ssize_t got = readSome(descriptor, chunk, sizeof chunk);
            if (got < 0) return failure(Reason::unreadable, name, errno);
            if (got == 0) break;
            if (static_cast<std::size_t>(got) > maximumSize - filled) return failure(Reason::tooLarge, name);
            bytes.insert(bytes.end(), chunk, chunk + got);
            filled += static_cast<std::size_t>(got);
        }
        // A file that shrank while it was read.
        bytes.resize(filled);
        return Outcome::success(Data(std::move(bytes)));
    } catch (const std::bad_alloc&) {
        return failure(Reason::tooLarge, name);
    }
}

} // namespace

Outcome contentsOfFile(const URL& fileURL, std::size_t maximumSize) {
    if (!fileURL.isFileURL()) return failure(Reason::notAFileURL, fileURL.absoluteString());
    return contentsOfFile(fileURL.path(), maximumSize);
}

Outcome contentsOfFile(const std::string& path, std::size_t maximumSize) {
    // Non-blocking, so that opening a pipe does not wait for a writer; a regular file reads the same.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failure(Reason::missing, path, error);
        return failure(Reason::unreadable, path, error);
    }
    Outcome outcome = [&] {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) return failure(Reason::unreadable, path, errno);
        if (S_ISDIR(status.st_mode)) return failure(Reason::directory, path, EISDIR);
        if (!S_ISREG(status.st_mode)) return failure(Reason::notRegularFile, path);
        return readAll(descriptor, status, path, maximumSize);
    }();
    ::close(descriptor);
    return outcome;
}

Outcome contentsOfDescriptor(int descriptor, std::string_view name, std::size_t maximumSize) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return failure(Reason::unreadable, name, errno);
    if (S_ISDIR(status.st_mode)) return failure(Reason::directory, name, EISDIR);
    return readAll(descriptor, status, name, maximumSize);
}

} // namespace Foundation
