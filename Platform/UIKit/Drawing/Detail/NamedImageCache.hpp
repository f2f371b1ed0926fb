#pragma once

#include "Platform/UIKit/Drawing/Detail/ImageSetContents.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace UIKit::detail {

// Named images that are still in use, by file and rendering mode, so that asking again for an
// unchanged file gives the same object without decoding it again; holds no image alive by itself.
// Beside them the image sets' Contents.json as read, by file, so a lookup parses an unchanged set
// once. Thread-safe.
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

    std::shared_ptr<const UIImage> find(const std::string& path, const Stamp& stamp, UIImage::RenderingMode mode);
    void store(const std::string& path, const Stamp& stamp, const std::shared_ptr<const UIImage>& image);

    std::optional<ImageSetContents> findSet(const std::string& path, const Stamp& stamp);
    void storeSet(const std::string& path, const Stamp& stamp, const ImageSetContents& contents);

private:
    struct Key {
        std::string path;
        UIImage::RenderingMode mode;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Stamp stamp;
        std::weak_ptr<const UIImage> image;
    };
    struct SetEntry {
        Stamp stamp;
        ImageSetContents contents;
    };

    std::mutex mutex_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<std::string, SetEntry> sets_;
    std::size_t sweepAt_ = 64;
};

} // namespace UIKit::detail
