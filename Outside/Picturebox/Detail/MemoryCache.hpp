#pragma once

#include "Outside/Picturebox/FetchContext.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Picturebox::detail {

// Decoded pictures by identifier, least recently used first out once their pixel bytes pass the
// capacity. Thread-safe.
class MemoryCache {
public:
    explicit MemoryCache(std::size_t capacity) : capacity_(capacity) {}
    MemoryCache(const MemoryCache&) = delete;
    MemoryCache& operator=(const MemoryCache&) = delete;

    // The picture for the identifier when it suits the request (see pictureSuits); a hit counts
    // as a use.
    UIKit::UIImageRef find(std::string_view identifier, std::string_view url,
                           const std::optional<FetchContext>& context);
    // Replaces what the identifier held. A picture larger than the whole capacity is not kept.
    void insert(std::string_view identifier, UIKit::UIImageRef image, std::string sourceURL);
    void remove(std::string_view identifier);
    void removeAll();

    std::size_t cost() const;
    std::size_t count() const;

    // The bytes a picture's pixels take.
    static std::size_t costOf(const UIKit::UIImage& image);

private:
    struct Entry {
        std::string identifier;
        UIKit::UIImageRef image;
        std::string sourceURL;
        std::size_t cost = 0;
    };
    using Entries = std::list<Entry>;

    void eraseLocked(Entries::iterator entry);

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    Entries entries_;  // most recently used first
    std::unordered_map<std::string_view, Entries::iterator> index_;  // keys view into entries_
    std::size_t cost_ = 0;
};

} // namespace Picturebox::detail
