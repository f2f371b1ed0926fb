#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace UIKit {
class UIImage;
}

namespace UIKit::detail {

// Named images that are still in use, by file, so that asking again for an unchanged file gives
// the same object without decoding it again. Holds no image alive by itself. Thread-safe.
class NamedImageCache {
public:
    // What identifies one version of a file.
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    static NamedImageCache& shared();

    std::shared_ptr<const UIImage> find(const std::string& path, const Stamp& stamp);
    void store(const std::string& path, const Stamp& stamp, const std::shared_ptr<const UIImage>& image);

private:
    struct Entry {
        Stamp stamp;
        std::weak_ptr<const UIImage> image;
    };

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t sweepAt_ = 64;
};

} // namespace UIKit::detail
