/*
 * Holds decoded pictures in a list ordered by use, with a hash index from identifier to list node.
 * Lookups move their node to the front, and inserts evict from the back until the pixel bytes fit
 * the capacity. The list, the index and the cost change together under one mutex.
 */
#include "Outside/Picturebox/Detail/MemoryCache.hpp"

#include "Outside/Picturebox/Detail/CachedPicture.hpp"

#include <iterator>

namespace Picturebox::detail {

// A picture that does not suit is a miss but keeps its place. One without a bitmap counts as 0 by
// 0 pixels.
UIKit::UIImageRef MemoryCache::find(std::string_view identifier, std::string_view url,
                                    const std::optional<FetchContext>& context) {
    std::lock_guard lock(mutex_);
    auto found = index_.find(identifier);
    if (found == index_.end()) return nullptr;
    Entries::iterator entry = found->second;
    const auto& bitmap = entry->image->cgImage();
    const auto width = static_cast<std::uint32_t>(bitmap ? bitmap->width() : 0);
    const auto height = static_cast<std::uint32_t>(bitmap ? bitmap->height() : 0);
    if (!pictureSuits(entry->sourceURL, width, height, url, context)) return nullptr;
    // Splicing relinks the node without moving it, so the iterator and the string the index key
    // views stay valid.
    entries_.splice(entries_.begin(), entries_, entry);
    return entry->image;
}

void MemoryCache::insert(std::string_view identifier, UIKit::UIImageRef image, std::string sourceURL) {
    const std::size_t cost = costOf(*image);
    std::lock_guard lock(mutex_);
    if (auto found = index_.find(identifier); found != index_.end()) eraseLocked(found->second);
    // Comes after the old entry was dropped, so an oversized picture still displaces its
    // predecessor. It also lets the eviction loop end at the new entry at the latest.
    if (cost > capacity_) return;
    entries_.push_front(Entry{std::string(identifier), std::move(image), std::move(sourceURL), cost});
    // The key has to view the list's own copy, as the argument may not outlive the call.
    index_.emplace(entries_.front().identifier, entries_.begin());
    cost_ += cost;
    while (cost_ > capacity_) eraseLocked(std::prev(entries_.end()));
}

void MemoryCache::remove(std::string_view identifier) {
    std::lock_guard lock(mutex_);
    if (auto found = index_.find(identifier); found != index_.end()) eraseLocked(found->second);
}

void MemoryCache::removeAll() {
    Entries dropped;
    {
        std::lock_guard lock(mutex_);
        index_.clear();
        dropped.swap(entries_);
        cost_ = 0;
    }
    // The pictures are freed outside the lock.
}

std::size_t MemoryCache::cost() const {
    std::lock_guard lock(mutex_);
    return cost_;
}

std::size_t MemoryCache::count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t MemoryCache::costOf(const UIKit::UIImage& image) {
    const auto& bitmap = image.cgImage();
    return bitmap ? bitmap->bytes().size() : 0;
}

// The caller holds mutex_. The index goes first, because its key views the identifier that the
// list erase frees.
void MemoryCache::eraseLocked(Entries::iterator entry) {
    index_.erase(std::string_view(entry->identifier));
    cost_ -= entry->cost;
    entries_.erase(entry);
}

} // namespace Picturebox::detail
