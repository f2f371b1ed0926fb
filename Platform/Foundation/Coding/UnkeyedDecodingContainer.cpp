/*
 * Reads a list from front to back through a backend cursor. A read takes its element from
 * current(), checks it, and only then calls advance(), so cursor_ and index_ move together and a
 * read that throws leaves both in place. Nested containers are made one level deeper with path_ as
 * their parent link, so this container must outlive them.
 */
#include "Platform/Foundation/Coding/UnkeyedDecodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/KeyedDecodingContainer.hpp"

namespace Foundation {

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const detail::DecodingBackend& backend,
                                                   detail::NodeRef node, const detail::PathLink* path,
                                                   int depth)
    : backend_(&backend), path_(path), depth_(depth) {
    begin(node);
}

// ownLink_ views the text in ownKey_ and path_ points at ownLink_, so the members have to be
// initialised in that order. A copy would keep pointing into the object it came from.
UnkeyedDecodingContainer::UnkeyedDecodingContainer(const detail::DecodingBackend& backend,
                                                   detail::NodeRef node, const detail::PathLink* parent,
                                                   std::string key, int depth)
    : backend_(&backend), ownKey_(std::move(key)), ownLink_(detail::keyLink(parent, ownKey_)), path_(&ownLink_),
      depth_(depth) {
    begin(node);
}

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const detail::DecodingBackend& backend,
                                                   detail::NodeRef node, const detail::PathLink* parent,
                                                   std::size_t index, int depth)
    : backend_(&backend), ownLink_(detail::indexLink(parent, index)), path_(&ownLink_), depth_(depth) {
    begin(node);
}

void UnkeyedDecodingContainer::begin(detail::NodeRef node) {
    // The makers checked that node is a list.
    backend_->elements(node, cursor_, count_);
}

CodingPath UnkeyedDecodingContainer::codingPath() const {
    return detail::makeCodingPath(path_);
}

detail::NodeRef UnkeyedDecodingContainer::current(std::string_view expectedType) const {
    if (isAtEnd()) {
        // index_ equals the number of elements passed, so reading beyond a list of three reports
        // index 3.
        detail::PathLink link = detail::indexLink(path_, index_);
        detail::throwAtEnd(&link, expectedType);
    }
    return backend_->element(cursor_);
}

bool UnkeyedDecodingContainer::decodeNil() {
    // A value that is not null is left in place for the next read; at the end of the list
    // current() throws instead of returning.
    if (!backend_->isNil(current("Optional"))) return false;
    advance();
    return true;
}

KeyedDecodingContainer UnkeyedDecodingContainer::nestedContainer() {
    detail::NodeRef value = current("Dictionary");
    detail::PathLink link = detail::indexLink(path_, index_);
    // members() is called here only to learn whether the value is keyed. The cursor and count are
    // dropped, and the new container starts again from value.
    detail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->members(value, cursor, count))
        detail::throwMismatch(&link, "Dictionary", backend_->kind(value), backend_->isNil(value));
    // A container at depth 63 can still open one at 64; at 64 the next one is refused, before the
    // cursor moves.
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(&link);
    // Kept because advance() adds one and the child's path needs the index of its own element.
    // This list moves on when the child is handed out, whether or not the child is ever read.
    std::size_t index = index_;
    advance();
    return KeyedDecodingContainer(*backend_, value, path_, index, depth_ + 1);
}

UnkeyedDecodingContainer UnkeyedDecodingContainer::nestedUnkeyedContainer() {
    detail::NodeRef value = current("Array");
    detail::PathLink link = detail::indexLink(path_, index_);
    detail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->elements(value, cursor, count))
        detail::throwMismatch(&link, "Array", backend_->kind(value), backend_->isNil(value));
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(&link);
    std::size_t index = index_;
    advance();
    // Constructed directly in the caller's object, without a copy, so the child's path_ keeps
    // pointing at its own link.
    return UnkeyedDecodingContainer(*backend_, value, path_, index, depth_ + 1);
}

DecodingError UnkeyedDecodingContainer::dataCorruptedError(std::string message) const {
    // Names the element at index_, which is the next one to be read.
    detail::PathLink link = detail::indexLink(path_, index_);
    return DecodingError::dataCorrupted(detail::makeCodingPath(&link), std::move(message));
}

} // namespace Foundation
