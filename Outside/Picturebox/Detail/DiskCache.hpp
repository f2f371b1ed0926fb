#pragma once

#include "Platform/Foundation/Values/Data.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Picturebox::detail {

// Downloaded picture files in one folder, by identifier. A file's name is a hash of the
// identifier, never the identifier itself, and the file carries the identifier, its source URL
// and its pixel size after the picture's bytes, so a read checks that it found the right file.
// Files are written whole (temporary file, then rename); past the capacity the least recently
// used go first. Only files named as ours are ever removed. Not thread-safe: the controller uses
// it from one serial queue.
class DiskCache {
public:
    struct Record {
        Foundation::Data bytes;  // the picture as downloaded
        std::string sourceURL;
        std::uint32_t pixelWidth = 0;
        std::uint32_t pixelHeight = 0;
    };

    DiskCache(std::filesystem::path directory, std::uint64_t capacity);
    DiskCache(const DiskCache&) = delete;
    DiskCache& operator=(const DiskCache&) = delete;

    // Absent when nothing is stored for the identifier. A damaged file is removed.
    std::optional<Record> read(std::string_view identifier);
    // False (with a log line) when the file could not be written.
    bool write(std::string_view identifier, const Record& record);
    void remove(std::string_view identifier);
    void removeAll();

    const std::filesystem::path& directory() const { return directory_; }
    // The bytes of our files, as far as this cache knows.
    std::uint64_t size();

    // "<16 hex digits>.img": 64-bit FNV-1a of the identifier.
    static std::string fileName(std::string_view identifier);
    std::filesystem::path pathFor(std::string_view identifier) const { return directory_ / fileName(identifier); }

private:
    // On first use: sums our files and removes temporary files a crash left behind.
    void scan();
    void trim();
    bool ensureDirectory();

    const std::filesystem::path directory_;
    const std::uint64_t capacity_;
    bool scanned_ = false;
    std::uint64_t size_ = 0;
    std::uint64_t temporaryCounter_ = 0;
};

} // namespace Picturebox::detail
