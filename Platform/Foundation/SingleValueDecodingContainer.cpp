/*
 * Builds a coding path from the stored path_ on each call, for callers and for the data-corrupted
 * errors made here.
 */
#include "Platform/Foundation/SingleValueDecodingContainer.hpp"

namespace Foundation {

CodingPath SingleValueDecodingContainer::codingPath() const {
    return codingDetail::makeCodingPath(path_);
}

DecodingError SingleValueDecodingContainer::dataCorruptedError(std::string message) const {
    return DecodingError::dataCorrupted(codingDetail::makeCodingPath(path_), std::move(message));
}

} // namespace Foundation
