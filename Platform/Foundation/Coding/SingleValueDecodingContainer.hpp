#pragma once

#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/VirtualNode.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <string>

namespace Foundation {

// The decoder's value read as one value (a raw text, a number, or any decodable type).
class SingleValueDecodingContainer {
public:
    // Made by Decoder.
    SingleValueDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                                 const detail::PathLink* path, int depth)
        : backend_(&backend), node_(node), path_(path), depth_(depth) {}
    SingleValueDecodingContainer(const SingleValueDecodingContainer&) = delete;
    SingleValueDecodingContainer& operator=(const SingleValueDecodingContainer&) = delete;

    CodingPath codingPath() const;
    bool decodeNil() const { return backend_->isNil(node_); }

    template <class T>
    T decode() const {
        return detail::decodeAt<T>(*backend_, node_, path_, depth_);
    }

    // For a hand-written check that fails (an unknown raw text): dataCorrupted here.
    DecodingError dataCorruptedError(std::string message) const;

private:
    const detail::DecodingBackend* backend_;
    detail::NodeRef node_;
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/DirectDecoding.hpp"
