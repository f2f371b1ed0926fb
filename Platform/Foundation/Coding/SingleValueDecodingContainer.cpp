/*
 * Builds the container's path and its dataCorrupted errors by walking the link chain afresh on
 * each call; the error is returned for the caller to throw.
 */
#include "Platform/Foundation/Coding/SingleValueDecodingContainer.hpp"

namespace Foundation {

CodingPath SingleValueDecodingContainer::codingPath() const {
    return detail::makeCodingPath(path_);
}

DecodingError SingleValueDecodingContainer::dataCorruptedError(std::string message) const {
    return DecodingError::dataCorrupted(detail::makeCodingPath(path_), std::move(message));
}

} // namespace Foundation
