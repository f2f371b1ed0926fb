/*
 * Remembers images by weak reference and parsed image sets by value, both behind one mutex, with a
 * file stamp beside each entry. A lookup with a different stamp is a miss and leaves the old entry
 * in place; the next store under the same key replaces it.
 */
#include "Platform/UIKit/Drawing/Detail/NamedImageCache.hpp"

#include "Platform/Base/Hash.hpp"

#include <algorithm>

namespace UIKit::detail {

std::size_t NamedImageCache::KeyHash::operator()(const Key& key) const {
    return Base::hashValues(key.path, static_cast<int>(key.mode));
}

NamedImageCache& NamedImageCache::shared() {
    static NamedImageCache cache;
    return cache;
}

std::shared_ptr<const UIImage> NamedImageCache::find(const std::string& path, const Stamp& stamp,
                                                     UIImage::RenderingMode mode) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(Key{path, mode});
    if (found == entries_.end() || !(found->second.stamp == stamp)) return nullptr;
    // Gives null once the last owner has let go, so an expired entry looks like a miss.
    return found->second.image.lock();
}

void NamedImageCache::store(const std::string& path, const Stamp& stamp, const std::shared_ptr<const UIImage>& image) {
    std::lock_guard lock(mutex_);
    // The mode in the key comes from the image itself, so find must ask for that same mode.
    entries_.insert_or_assign(Key{path, image->renderingMode()}, Entry{stamp, image});
    if (entries_.size() < sweepAt_) return;
    // Forget the images nobody holds any more; sweep again when the live ones have doubled.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
    // With 40 entries left the next sweep comes at 80; with 10 left, at 64.
    sweepAt_ = std::max<std::size_t>(64, 2 * entries_.size());
}

std::optional<ImageSetContents> NamedImageCache::findSet(const std::string& path, const Stamp& stamp) {
    std::lock_guard lock(mutex_);
    auto found = sets_.find(path);
    if (found == sets_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    return found->second.contents;
}

void NamedImageCache::storeSet(const std::string& path, const Stamp& stamp, const ImageSetContents& contents) {
    std::lock_guard lock(mutex_);
    sets_.insert_or_assign(path, SetEntry{stamp, contents});
}

} // namespace UIKit::detail
