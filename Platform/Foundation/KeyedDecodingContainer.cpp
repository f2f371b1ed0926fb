/*
 * Reads keyed values through a DecodingBackend, which does the walking and searching of nodes.
 * Lookups that need a member go through requireMember, so a missing key fails before the value's
 * kind is looked at. Nested containers share the backend, extend the coding path by one key and
 * count one level deeper.
 */
#include "Platform/Foundation/KeyedDecodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/UnkeyedDecodingContainer.hpp"

namespace Foundation {

// The member order matters: ownKey_ is declared before ownLink_, so the key is in place when
// keyLink reads it. path_ points into this same object, which is why the class can't be copied; a
// copy's path_ would still point at the original.
KeyedDecodingContainer::KeyedDecodingContainer(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
                                               const codingDetail::PathLink* parent, std::string key, int depth)
    : backend_(&backend), node_(node), ownKey_(std::move(key)), ownLink_(codingDetail::keyLink(parent, ownKey_)),
      path_(&ownLink_), depth_(depth) {}

KeyedDecodingContainer::KeyedDecodingContainer(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
                                               const codingDetail::PathLink* parent, std::size_t index, int depth)
    : backend_(&backend), node_(node), ownLink_(codingDetail::indexLink(parent, index)), path_(&ownLink_),
      depth_(depth) {}

CodingPath KeyedDecodingContainer::codingPath() const {
    return codingDetail::makeCodingPath(path_);
}

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    std::vector<std::string> keys;
    codingDetail::Cursor cursor;
    std::size_t count = 0;
    // A node that has no members to walk gives an empty list, not an error.
    if (!backend_->members(node_, cursor, count)) return keys;
    keys.reserve(count);
    for (; !backend_->membersAtEnd(cursor); backend_->nextMember(cursor))
        keys.emplace_back(backend_->memberKey(cursor));
    return keys;
}

bool KeyedDecodingContainer::contains(std::string_view key) const {
    // Only presence counts here, so a key whose value is null is still contained.
    codingDetail::NodeRef value;
    return backend_->findMember(node_, key, value);
}

void KeyedDecodingContainer::throwKeyNotFound(std::string_view key) const {
    codingDetail::throwKeyNotFound(path_, key);
}

codingDetail::NodeRef KeyedDecodingContainer::requireMember(std::string_view key) const {
    codingDetail::NodeRef value;
    if (!backend_->findMember(node_, key, value)) throwKeyNotFound(key);
    return value;
}

bool KeyedDecodingContainer::decodeNil(std::string_view key) const {
    return backend_->isNil(requireMember(key));
}

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(std::string_view key) const {
    codingDetail::NodeRef value = requireMember(key);
    // This link serves only the errors below, so that they name the child's path and not this
    // container's.
    codingDetail::PathLink link = codingDetail::keyLink(path_, key);
    codingDetail::Cursor cursor;
    std::size_t count = 0;
    // Called just to test that the value is keyed; the cursor and count are not used afterwards.
    if (!backend_->members(value, cursor, count))
        codingDetail::throwMismatch(&link, "Dictionary", backend_->kind(value), backend_->isNil(value));
    // A container at maximumDepth can still be read, but opening one inside it fails. This bounds
    // the nesting that input can force.
    if (depth_ + 1 > codingDetail::maximumDepth) codingDetail::throwTooDeep(&link);
    // Passes path_ and a copy of the key, not &link, because link ends with this call. The result
    // is built directly in the caller's object, so its inner pointer stays right.
    return KeyedDecodingContainer(*backend_, value, path_, std::string(key), depth_ + 1);
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(std::string_view key) const {
    codingDetail::NodeRef value = requireMember(key);
    codingDetail::PathLink link = codingDetail::keyLink(path_, key);
    codingDetail::Cursor cursor;
    std::size_t count = 0;
    // The same order as in nestedContainer: missing key, then wrong kind, then depth.
    if (!backend_->elements(value, cursor, count))
        codingDetail::throwMismatch(&link, "Array", backend_->kind(value), backend_->isNil(value));
    if (depth_ + 1 > codingDetail::maximumDepth) codingDetail::throwTooDeep(&link);
    return UnkeyedDecodingContainer(*backend_, value, path_, std::string(key), depth_ + 1);
}

DecodingError KeyedDecodingContainer::dataCorruptedError(std::string_view key, std::string message) const {
    codingDetail::PathLink link = codingDetail::keyLink(path_, key);
    // Returns the error for the caller to throw.
    return DecodingError::dataCorrupted(codingDetail::makeCodingPath(&link), std::move(message));
}

} // namespace Foundation
