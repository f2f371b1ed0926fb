/*
 * Opens one input value in the form a hand-written decode function asks for. The keyed and list
 * forms first check the value's kind, then the nesting limit, and hand the same node on one level
 * deeper. Nothing is consumed, so a value can be opened more than once.
 */
#include "Platform/Foundation/Coding/Decoder.hpp"

#include "Platform/Foundation/Coding/CodingFailures.hpp"

namespace Foundation {

CodingPath Decoder::codingPath() const {
    return detail::makeCodingPath(path_);
}

KeyedDecodingContainer Decoder::container() const {
    detail::Cursor cursor;
    std::size_t count = 0;
    // members() serves purely as a kind test: the cursor and count are dropped, and the container
    // gets the node itself.
    if (!backend_->members(node_, cursor, count))
        detail::throwMismatch(path_, "Dictionary", backend_->kind(node_), backend_->isNil(node_));
    // A value at depth maximumDepth - 1 still opens; one at maximumDepth throws.
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(path_);
    return KeyedDecodingContainer(*backend_, node_, path_, depth_ + 1);
}

UnkeyedDecodingContainer Decoder::unkeyedContainer() const {
    detail::Cursor cursor;
    std::size_t count = 0;
    if (!backend_->elements(node_, cursor, count))
        detail::throwMismatch(path_, "Array", backend_->kind(node_), backend_->isNil(node_));
    if (depth_ + 1 > detail::maximumDepth) detail::throwTooDeep(path_);
    return UnkeyedDecodingContainer(*backend_, node_, path_, depth_ + 1);
}

SingleValueDecodingContainer Decoder::singleValueContainer() const {
    // A single value nests nothing, so depth_ is passed on without adding one and no limit is
    // checked.
    return SingleValueDecodingContainer(*backend_, node_, path_, depth_);
}

} // namespace Foundation
