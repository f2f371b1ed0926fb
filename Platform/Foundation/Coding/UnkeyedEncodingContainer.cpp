/*
 * Writes list elements in order through a backend shared with other containers. A write runs
 * inside guarded() and calls resume() with this list's level and id before anything else. count_
 * is both the number of elements and the index of the next one. Nested containers get path_ as
 * their parent link, so this container must outlive them.
 */
#include "Platform/Foundation/Coding/UnkeyedEncodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/KeyedEncodingContainer.hpp"

namespace Foundation {

// The link views ownKey_, not the key argument, which has been moved from by then.
UnkeyedEncodingContainer::UnkeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level,
                                                   std::uint32_t id, const detail::PathLink* parent,
                                                   std::string key, int depth)
    : backend_(&backend), level_(level), id_(id), ownKey_(std::move(key)),
      ownLink_(detail::keyLink(parent, ownKey_)), path_(&ownLink_), depth_(depth) {}

UnkeyedEncodingContainer::UnkeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level,
                                                   std::uint32_t id, const detail::PathLink* parent,
                                                   std::size_t index, int depth)
    : backend_(&backend), level_(level), id_(id), ownLink_(detail::indexLink(parent, index)),
      path_(&ownLink_), depth_(depth) {}

CodingPath UnkeyedEncodingContainer::codingPath() const {
    return detail::makeCodingPath(path_);
}

void UnkeyedEncodingContainer::encodeNil() {
    backend_->guarded(path_, [&] {
        backend_->resume(level_, id_, path_);
        backend_->writeNil();
    });
    ++count_;
}

KeyedEncodingContainer UnkeyedEncodingContainer::nestedContainer() {
    detail::PathLink link = detail::indexLink(path_, count_);
    // Tested before resume() and open(), so a list at depth 64 refuses the child with neither
    // called and count_ unchanged.
    if (depth_ + 1 > detail::maximumDepth) detail::throwEncodingTooDeep(&link);
    std::uint32_t id = 0;
    backend_->guarded(path_, [&] {
        backend_->resume(level_, id_, path_);
        id = backend_->open(true, &link);
    });
    // The child gets the index from before the increment: with two elements written it takes index
    // 2 and count_ becomes 3. It counts as an element once opened, even if nothing is put in it.
    return KeyedEncodingContainer(*backend_, level_ + 1, id, path_, count_++, depth_ + 1);
}

UnkeyedEncodingContainer UnkeyedEncodingContainer::nestedUnkeyedContainer() {
    detail::PathLink link = detail::indexLink(path_, count_);
    if (depth_ + 1 > detail::maximumDepth) detail::throwEncodingTooDeep(&link);
    std::uint32_t id = 0;
    backend_->guarded(path_, [&] {
        backend_->resume(level_, id_, path_);
        // The flag is false for a list, where nestedContainer() passes true for a keyed value.
        id = backend_->open(false, &link);
    });
    return UnkeyedEncodingContainer(*backend_, level_ + 1, id, path_, count_++, depth_ + 1);
}

} // namespace Foundation
