/*
 * Writes the entries of one keyed value through a backend shared with the other containers of the
 * same encoding. Each write runs inside the backend's guarded call and starts with writeKey, so a
 * value or nested container follows its key directly. The level and id tell the backend which open
 * container a write belongs to.
 */
#include "Platform/Foundation/Coding/KeyedEncodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/UnkeyedEncodingContainer.hpp"

namespace Foundation {

KeyedEncodingContainer::KeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level,
                                               std::uint32_t id, const detail::PathLink* parent, std::string key,
                                               int depth)
    : backend_(&backend), level_(level), id_(id), ownKey_(std::move(key)),
      ownLink_(detail::keyLink(parent, ownKey_)), path_(&ownLink_), depth_(depth) {}

KeyedEncodingContainer::KeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level,
                                               std::uint32_t id, const detail::PathLink* parent,
                                               std::size_t index, int depth)
    : backend_(&backend), level_(level), id_(id), ownLink_(detail::indexLink(parent, index)),
      path_(&ownLink_), depth_(depth) {}

CodingPath KeyedEncodingContainer::codingPath() const {
    return detail::makeCodingPath(path_);
}

// resume comes before the key, as a nested container may have been written to since this one's
// last entry. A refused key is reported at its own path.
void KeyedEncodingContainer::writeKey(std::string_view key) {
    backend_->resume(level_, id_, path_);
    if (!backend_->writeKey(key)) {
        detail::PathLink link = detail::keyLink(path_, key);
        detail::throwInvalidText(&link);
    }
}

void KeyedEncodingContainer::encodeNil(std::string_view key) {
    backend_->guarded(path_, [&] {
        writeKey(key);
        backend_->writeNil();
    });
}

KeyedEncodingContainer KeyedEncodingContainer::nestedContainer(std::string_view key) {
    detail::PathLink link = detail::keyLink(path_, key);
    // Checked before guarded, so a nesting that is refused writes no key.
    if (depth_ + 1 > detail::maximumDepth) detail::throwEncodingTooDeep(&link);
    std::uint32_t id = 0;
    backend_->guarded(path_, [&] {
        writeKey(key);
        id = backend_->open(true, &link);
    });
    // The id from open and the next level identify the new container; its path is built from its
    // own copy of key, since link ends with this call.
    return KeyedEncodingContainer(*backend_, level_ + 1, id, path_, std::string(key), depth_ + 1);
}

UnkeyedEncodingContainer KeyedEncodingContainer::nestedUnkeyedContainer(std::string_view key) {
    detail::PathLink link = detail::keyLink(path_, key);
    if (depth_ + 1 > detail::maximumDepth) detail::throwEncodingTooDeep(&link);
    std::uint32_t id = 0;
    backend_->guarded(path_, [&] {
        writeKey(key);
        id = backend_->open(false, &link);
    });
    return UnkeyedEncodingContainer(*backend_, level_ + 1, id, path_, std::string(key), depth_ + 1);
}

} // namespace Foundation
