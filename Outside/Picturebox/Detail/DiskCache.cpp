/*
 * Keeps downloaded pictures as single files in one folder and deletes old ones when their sizes
 * pass a limit. Reading checks a trailer at the end of the file before it hands out the bytes;
 * writing builds the same trailer, puts everything in a temporary file and renames that over the
 * old one. The running total size_ is filled once from the folder by scan(), then adjusted by
 * writes and removals. When a write pushes it past the capacity, trim() counts the folder afresh
 * and deletes the files used longest ago. Nothing here locks, so calls must not overlap.
 */
#include "Outside/Picturebox/Detail/DiskCache.hpp"

#include "Outside/Picturebox/Detail/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace Picturebox::detail {

namespace {

constexpr std::uint32_t trailerMagic = 0x31585042;  // "BPX1" read as little-endian bytes
// Five 32-bit fields end the file: width, height, identifier length, URL length, magic. A
// 1000-byte picture with a 10-byte identifier and a 40-byte URL makes a file of 1000 + 10 + 40 +
// 20 = 1070 bytes.
constexpr std::size_t trailerSize = 5 * sizeof(std::uint32_t);
constexpr std::string_view fileSuffix = ".img";
constexpr std::string_view temporaryMarker = ".img.tmp-";
constexpr std::size_t hashDigits = 16;
// Nothing we write comes near this; a larger file is not ours or is damaged.
constexpr std::uint64_t largestFile = std::uint64_t(512) << 20;

// Lowest byte first whatever the machine's own order, so getUInt32() reads back the same number
// anywhere: 640 (0x280) becomes 80 02 00 00.
void putUInt32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getUInt32(const std::uint8_t* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return value;
}

// The length test comes first because the search reads 16 characters unchecked. Uppercase digits
// do not count, as fileName() writes lowercase only.
bool isHashName(std::string_view name) {
    return name.size() >= hashDigits && std::all_of(name.begin(), name.begin() + hashDigits, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool isPictureFile(std::string_view name) {
    return name.size() == hashDigits + fileSuffix.size() && isHashName(name) && name.substr(hashDigits) == fileSuffix;
}

// What follows the marker is free; write() puts the process id and a counter there. substr()
// throws past the end, so isHashName() has to pass first. Such a name is longer than the 20
// characters isPictureFile() demands, so no name passes as both.
bool isTemporaryFile(std::string_view name) {
    return isHashName(name) && name.substr(hashDigits, temporaryMarker.size()) == temporaryMarker;
}

// Closes the descriptor on every way out of a function. A negative one, from a failed open, is
// held but not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting whether the close went well (a late write error shows here).
    bool close() {
        // Cleared before closing, so the destructor cannot close a number that may by then belong
        // to another file.
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Loops because read() may deliver less than asked. A return of 0 means the file ended before
// count bytes came, which is a failure here.
bool readAll(int fd, std::uint8_t* out, std::size_t count) {
    while (count > 0) {
        const ssize_t got = ::read(fd, out, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

// writev() may stop anywhere, so the parts are advanced by what it took. With parts of 1000 and 70
// bytes and 1020 written, the first is passed over and the second goes on 20 bytes in, with 50
// left. The array is a copy, so the caller's stays as it was.
bool writeAll(int fd, std::array<iovec, 2> parts) {
    std::size_t first = 0;
    while (first < parts.size()) {
        const ssize_t put = ::writev(fd, parts.data() + first, static_cast<int>(parts.size() - first));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        auto left = static_cast<std::size_t>(put);
        while (first < parts.size() && left >= parts[first].iov_len) {
            left -= parts[first].iov_len;
            ++first;
        }
        if (first < parts.size()) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
    return true;
}

} // namespace

DiskCache::DiskCache(std::filesystem::path directory, std::uint64_t capacity)
    : directory_(std::move(directory)), capacity_(capacity) {}

std::string DiskCache::fileName(std::string_view identifier) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : identifier) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string name(hashDigits, '0');
    // The lowest four bits fill the last place, so the name shows the highest digit first and
    // keeps leading zeros.
    for (std::size_t i = 0; i < hashDigits; ++i) name[hashDigits - 1 - i] = digits[(hash >> (4 * i)) & 0xf];
    name += fileSuffix;
    return name;
}

std::optional<DiskCache::Record> DiskCache::read(std::string_view identifier) {
    const std::filesystem::path path = pathFor(identifier);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;

    // Deletes through remove() rather than directly, so that size_ drops with the file.
    auto damaged = [&]() -> std::optional<Record> {
        log().error("Removing a damaged cache file for %@", identifier);
        file.close();
        remove(identifier);
        return std::nullopt;
    };

    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    // Tested before the buffer is allocated: a shorter file would put the trailer ahead of the
    // buffer's start, and a huge one would ask for as much memory.
    if (fileSize < trailerSize || fileSize > largestFile) return damaged();

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fileSize));
    if (!readAll(file.get(), bytes.data(), bytes.size())) return damaged();

    const std::uint8_t* trailer = bytes.data() + bytes.size() - trailerSize;
    const std::uint32_t width = getUInt32(trailer);
    const std::uint32_t height = getUInt32(trailer + 4);
    // Widened to 64 bits so that the sum tested below cannot wrap, however large the stored
    // lengths are. That test in turn keeps pictureLength from going below zero.
    const std::uint64_t identifierLength = getUInt32(trailer + 8);
    const std::uint64_t urlLength = getUInt32(trailer + 12);
    if (getUInt32(trailer + 16) != trailerMagic || identifierLength + urlLength + trailerSize > fileSize) {
        return damaged();
    }
    const std::size_t pictureLength = bytes.size() - trailerSize - identifierLength - urlLength;
    const auto* text = reinterpret_cast<const char*>(bytes.data() + pictureLength);
    // Another identifier with the same hash: a miss; the next write takes the file over.
    if (std::string_view(text, identifierLength) != identifier) return std::nullopt;

    Record record;
    // Copied out before the resize, since text points into the part that the resize cuts off.
    record.sourceURL.assign(text + identifierLength, urlLength);
    record.pixelWidth = width;
    record.pixelHeight = height;
    bytes.resize(pictureLength);
    record.bytes = Foundation::Data(std::move(bytes));
    // The modification time is the last use, which trimming goes by.
    ::futimens(file.get(), nullptr);
    return record;
}

bool DiskCache::write(std::string_view identifier, const Record& record) {
    if (!ensureDirectory()) return false;
    // Has to run before the temporary file exists, as the first scan deletes temporary files, and
    // before the rename, or the new file would be counted twice.
    scan();

    std::vector<std::uint8_t> trailer;
    trailer.reserve(identifier.size() + record.sourceURL.size() + trailerSize);
    trailer.insert(trailer.end(), identifier.begin(), identifier.end());
    trailer.insert(trailer.end(), record.sourceURL.begin(), record.sourceURL.end());
    trailer.resize(trailer.size() + trailerSize);
    std::uint8_t* fixed = trailer.data() + trailer.size() - trailerSize;
    putUInt32(fixed, record.pixelWidth);
    putUInt32(fixed + 4, record.pixelHeight);
    putUInt32(fixed + 8, static_cast<std::uint32_t>(identifier.size()));
    putUInt32(fixed + 12, static_cast<std::uint32_t>(record.sourceURL.size()));
    putUInt32(fixed + 16, trailerMagic);
    const std::uint64_t newSize = record.bytes.count() + trailer.size();
    // The casts above would have cut longer lengths, but this return comes before anything reaches
    // the disk.
    if (newSize > largestFile || identifier.size() > UINT32_MAX || record.sourceURL.size() > UINT32_MAX) return false;

    const std::string name = fileName(identifier);
    const std::filesystem::path destination = directory_ / name;
    const std::filesystem::path temporary =
        directory_ / (name.substr(0, hashDigits) + std::string(temporaryMarker) + std::to_string(::getpid()) + "-" +
                      std::to_string(++temporaryCounter_));

    // O_EXCL makes the open fail rather than write into a file that already has this name.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        log().error("Cannot create a cache file: %{public}@", std::strerror(errno));
        return false;
    }
    std::array<iovec, 2> parts{iovec{const_cast<std::uint8_t*>(record.bytes.data()), record.bytes.count()},
                               iovec{trailer.data(), trailer.size()}};
    // A failed close counts as a failed write, so the rename below does not put a file in place
    // whose last bytes were lost.
    const bool written = writeAll(file.get(), parts) && file.close();
    struct stat previous {};
    // Asked before the rename; afterwards the path leads to the new file and the old size is gone.
    const bool replaces = ::stat(destination.c_str(), &previous) == 0;
    if (!written || ::rename(temporary.c_str(), destination.c_str()) != 0) {
        log().error("Cannot write a cache file: %{public}@", std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // With size_ at 5000, replacing a 1200-byte file by one of 1500 gives 5300. The min() keeps
    // the unsigned total from wrapping below zero when files changed behind the cache's back.
    if (replaces) size_ -= std::min<std::uint64_t>(size_, static_cast<std::uint64_t>(previous.st_size));
    size_ += newSize;
    if (size_ > capacity_) trim();
    return true;
}

void DiskCache::remove(std::string_view identifier) {
    const std::filesystem::path path = pathFor(identifier);
    // Counts the file while it is still there; a first scan after the unlink would miss it, and
    // the subtraction would then take its size off the others.
    scan();
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return;
    if (::unlink(path.c_str()) == 0 && S_ISREG(status.st_mode)) {
        size_ -= std::min<std::uint64_t>(size_, static_cast<std::uint64_t>(status.st_size));
    }
}

void DiskCache::removeAll() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        if (isPictureFile(name) || isTemporaryFile(name)) ::unlink(entry.path().c_str());
    }
    // The total starts again from zero, so a later call need not scan.
    scanned_ = true;
    size_ = 0;
}

std::uint64_t DiskCache::size() {
    scan();
    return size_;
}

void DiskCache::scan() {
    if (scanned_) return;
    scanned_ = true;
    size_ = 0;
    std::error_code error;
    // A folder that cannot be opened, such as one not made yet, gives an empty loop and a total of
    // 0.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        // lstat() does not follow links, so a symbolic link is neither counted nor removed,
        // whatever its name.
        if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (isPictureFile(name)) {
            size_ += static_cast<std::uint64_t>(status.st_size);
        } else if (isTemporaryFile(name)) {
            ::unlink(entry.path().c_str());
        }
    }
}

// Works from the sizes found now, not from size_, and so also corrects a total that had drifted.
// With a capacity of 1000 and files of 500, 400 and 200 from oldest to newest, the goal is 750:
// the 500 goes, 600 remain and the loop stops. A file just written sorts late, yet it goes too if
// it alone exceeds the goal.
void DiskCache::trim() {
    struct File {
        std::filesystem::path path;
        struct timespec used;
        std::uint64_t size;
    };
    std::vector<File> files;
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        if (!isPictureFile(name) || ::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        files.push_back({entry.path(), status.st_mtim, static_cast<std::uint64_t>(status.st_size)});
        total += static_cast<std::uint64_t>(status.st_size);
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    // Down to three quarters, so that the next writes do not trim again at once.
    const std::uint64_t goal = capacity_ - capacity_ / 4;
    for (const File& file : files) {
        if (total <= goal) break;
        // A file that cannot be deleted stays in the total, and the next oldest is tried.
        if (::unlink(file.path.c_str()) == 0) total -= file.size;
    }
    size_ = total;
}

// Runs on every write, so a folder deleted while the program runs is made again.
bool DiskCache::ensureDirectory() {
    std::error_code error;
    if (std::filesystem::is_directory(directory_, error)) return true;
    std::filesystem::create_directories(directory_, error);
    if (error) {
        log().error("Cannot create the image cache folder: %{public}@", error.message());
        return false;
    }
    return true;
}

} // namespace Picturebox::detail
