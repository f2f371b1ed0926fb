/*
 * Gives a decode function access by key to one keyed value of the input. Each constructor settles
 * the container's path and then runs collect, which fills the member list from the backend; from
 * there on find searches that list, and the backend is asked only about the values. A missing key
 * is an error for requireMember but a plain false from contains.
 */
#include "Platform/Foundation/Coding/KeyedDecodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/UnkeyedDecodingContainer.hpp"

#include <cstdint>

namespace Foundation {

// ownLink_ is built from ownKey_ because key has been moved from by then; this relies on ownKey_
// being declared before ownLink_ in the class.
KeyedDecodingContainer::KeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                                               const detail::PathLink* parent, std::string key, int depth)
    : backend_(&backend), node_(node), ownKey_(std::move(key)), ownLink_(detail::keyLink(parent, ownKey_)),
      path_(&ownLink_), depth_(depth) {
    collect();
}

KeyedDecodingContainer::KeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                                               const detail::PathLink* parent, std::size_t index, int depth)
    : backend_(&backend), node_(node), ownLink_(detail::indexLink(parent, index)), path_(&ownLink_),
      depth_(depth) {
    collect();
}

namespace {
// A one-bit summary of a key, to find repeated keys without comparing every pair.
std::uint64_t keyBit(std::string_view key) {
    // Length, first and last byte pick one of 64 bits: "id" gives 14 + 105 + 3 * 100 = 419, and
    // 419 & 63 is 35. Equal keys share a bit, but so may different ones, so a shared bit is only a
    // hint.
    std::size_t mix = key.size() * 7;
    if (!key.empty()) mix += static_cast<unsigned char>(key.front()) + 3 * static_cast<unsigned char>(key.back());
    return std::uint64_t(1) << (mix & 63);
}
} // namespace

void KeyedDecodingContainer::collect() {
    members_ = reinterpret_cast<detail::MemberEntry*>(inlineMembers_);
    count_ = backend_->collectMembers(node_, members_, inlineCapacity);
    // The count may exceed the capacity passed in: with 25 members the 24 inline slots are too
    // few, so an array of 25 is allocated and the members are collected again into it.
    if (count_ > inlineCapacity) {
        heapMembers_ = std::make_unique<detail::MemberEntry[]>(count_);
        members_ = heapMembers_.get();
        backend_->collectMembers(node_, members_, count_);
    }
    std::uint64_t seen = 0;
    for (std::size_t index = 0; index < count_ && !repeatedKeys_; ++index) {
        std::string_view key = members_[index].key;
        std::uint64_t bit = keyBit(key);
        // Only a bit seen before costs a comparison with the earlier keys; one real repeat ends
        // the outer loop.
        if (seen & bit) {
            for (std::size_t earlier = 0; earlier < index; ++earlier)
                if (members_[earlier].key == key) repeatedKeys_ = true;
        }
        seen |= bit;
    }
}

const detail::MemberEntry* KeyedDecodingContainer::find(std::string_view key) const {
    // With a repeated key, starting at next_ could return a later value, so that case scans from
    // the front and leaves next_ alone.
    if (!repeatedKeys_) {
        // Decode functions mostly read in the input's order.
        for (std::size_t index = next_; index < count_; ++index)
            if (members_[index].key == key) {
                next_ = index + 1;
                return &members_[index];
            }
        // Wraps round: after the second of three keys was read next_ is 2, so a request for the
        // first tries index 2, then 0, and sets next_ to 1.
        for (std::size_t index = 0; index < next_ && index < count_; ++index)
            if (members_[index].key == key) {
                next_ = index + 1;
                return &members_[index];
            }
        return nullptr;
    }
    for (std::size_t index = 0; index < count_; ++index)
        if (members_[index].key == key) return &members_[index];
    return nullptr;
}

CodingPath KeyedDecodingContainer::codingPath() const {
    return detail::makeCodingPath(path_);
}

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(count_);
    for (std::size_t index = 0; index < count_; ++index) keys.emplace_back(members_[index].key);
    return keys;
}

bool KeyedDecodingContainer::contains(std::string_view key) const {
    return find(key) != nullptr;
}

void KeyedDecodingContainer::throwKeyNotFound(std::string_view key) const {
    detail::throwKeyNotFound(path_, key);
}

detail::NodeRef KeyedDecodingContainer::requireMember(std::string_view key) const {
    const detail::MemberEntry* member = find(key);
    if (!member) throwKeyNotFound(key);
    return member->value;
}

bool KeyedDecodingContainer::decodeNil(std::string_view key) const {
    return backend_->isNil(requireMember(key));
}

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(std::string_view key) const {
    detail::NodeRef value = requireMember(key);
    detail::PathLink link = detail::keyLink(path_, key);
    detail::Cursor cursor;
    std::size_t count = 0;
    // Called for its result; cursor and count are not used afterwards. Kind is tested before
    // depth, so a value of the wrong kind at the limit reports the mismatch.
    if (!backend_->members(value, cursor, count))
        detail::throwMismatch(&link, "Dictionary", backend_->kind(value), backend_->isNil(value));
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(&link);
    return KeyedDecodingContainer(*backend_, value, path_, std::string(key), depth_ + 1);
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(std::string_view key) const {
    detail::NodeRef value = requireMember(key);
    detail::PathLink link = detail::keyLink(path_, key);
    detail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->elements(value, cursor, count))
        detail::throwMismatch(&link, "Array", backend_->kind(value), backend_->isNil(value));
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(&link);
    return UnkeyedDecodingContainer(*backend_, value, path_, std::string(key), depth_ + 1);
}

// Does not look key up, so the key may be absent from the input; the caller has to throw the
// result.
DecodingError KeyedDecodingContainer::dataCorruptedError(std::string_view key, std::string message) const {
    detail::PathLink link = detail::keyLink(path_, key);
    return DecodingError::dataCorrupted(detail::makeCodingPath(&link), std::move(message));
}

} // namespace Foundation
