/*
 * Reads the elements of a list node one after another through a decoding backend. The constructors
 * set up the cursor and count, current() fetches the element at the cursor, and the decoding
 * methods here advance only once that element has passed their checks. Nested containers are built
 * from the element's node, this container's path and the element's index, so errors deeper down
 * can name their full position.
 */
#include "Platform/Foundation/UnkeyedDecodingContainer.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/KeyedDecodingContainer.hpp"

namespace Foundation {

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const codingDetail::DecodingBackend& backend,
                                                   codingDetail::NodeRef node, const codingDetail::PathLink* path,
                                                   int depth)
    : backend_(&backend), path_(path), depth_(depth) {
    begin(node);
}

// path_ points at ownLink_ inside this same object, and the link is made from ownKey_, so the key
// has to be in place before the link.
UnkeyedDecodingContainer::UnkeyedDecodingContainer(const codingDetail::DecodingBackend& backend,
                                                   codingDetail::NodeRef node, const codingDetail::PathLink* parent,
                                                   std::string key, int depth)
    : backend_(&backend), ownKey_(std::move(key)), ownLink_(codingDetail::keyLink(parent, ownKey_)), path_(&ownLink_),
      depth_(depth) {
    begin(node);
}

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const codingDetail::DecodingBackend& backend,
                                                   codingDetail::NodeRef node, const codingDetail::PathLink* parent,
                                                   std::size_t index, int depth)
    : backend_(&backend), ownLink_(codingDetail::indexLink(parent, index)), path_(&ownLink_), depth_(depth) {
    begin(node);
}

// Fills cursor_ and count_. The result of elements() is not examined, so passing a list node is a
// precondition.
void UnkeyedDecodingContainer::begin(codingDetail::NodeRef node) {
    // The makers checked that node is a list.
    backend_->elements(node, cursor_, count_);
}

CodingPath UnkeyedDecodingContainer::codingPath() const {
    return codingDetail::makeCodingPath(path_);
}

// Looks at the element without consuming it. At the end it throws with the path of the index that
// was asked for: after three elements, index 3.
codingDetail::NodeRef UnkeyedDecodingContainer::current(std::string_view expectedType) const {
    if (isAtEnd()) {
        codingDetail::PathLink link = codingDetail::indexLink(path_, index_);
        codingDetail::throwAtEnd(&link, expectedType);
    }
    return backend_->element(cursor_);
}

// Consumes the element only if it is nil; otherwise the position stays, and the caller can decode
// the same element as a value. At the end it throws rather than returning false.
bool UnkeyedDecodingContainer::decodeNil() {
    if (!backend_->isNil(current("Optional"))) return false;
    advance();
    return true;
}

// The members() call only checks the element's shape; its cursor and count are dropped. Both
// checks run before advance(), so a failure leaves the position on the offending element.
KeyedDecodingContainer UnkeyedDecodingContainer::nestedContainer() {
    codingDetail::NodeRef value = current("Dictionary");
    codingDetail::PathLink link = codingDetail::indexLink(path_, index_);
    codingDetail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->members(value, cursor, count))
        codingDetail::throwMismatch(&link, "Dictionary", backend_->kind(value), backend_->isNil(value));
    // A child at exactly maximumDepth is still allowed.
    if (depth_ + 1 > codingDetail::maximumDepth) codingDetail::throwTooDeep(&link);
    // Saved because the child needs the index of its own element, not the one after it. It gets
    // path_ and this index rather than link, which dies when the function returns.
    std::size_t index = index_;
    advance();
    return KeyedDecodingContainer(*backend_, value, path_, index, depth_ + 1);
}

// Same order as nestedContainer(): check, save the index, advance. The new container calls
// elements() again for its own cursor.
UnkeyedDecodingContainer UnkeyedDecodingContainer::nestedUnkeyedContainer() {
    codingDetail::NodeRef value = current("Array");
    codingDetail::PathLink link = codingDetail::indexLink(path_, index_);
    codingDetail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->elements(value, cursor, count))
        codingDetail::throwMismatch(&link, "Array", backend_->kind(value), backend_->isNil(value));
    if (depth_ + 1 > codingDetail::maximumDepth) codingDetail::throwTooDeep(&link);
    std::size_t index = index_;
    advance();
    return UnkeyedDecodingContainer(*backend_, value, path_, index, depth_ + 1);
}

// Returns the error for the caller to throw. It names the element about to be read, so after a
// successful decode it points at the next one.
DecodingError UnkeyedDecodingContainer::dataCorruptedError(std::string message) const {
    codingDetail::PathLink link = codingDetail::indexLink(path_, index_);
    return DecodingError::dataCorrupted(codingDetail::makeCodingPath(&link), std::move(message));
}

} // namespace Foundation
