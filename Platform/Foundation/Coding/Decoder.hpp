#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"
#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

namespace Foundation {

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;
class SingleValueDecodingContainer;

// What a hand-written `static T decode(Foundation::Decoder&)` reads its value from: one value of
// the input, seen as a keyed value, a list or a single value. Every read is strict and throws a
// DecodingError naming the coding path. Decoders and containers live only during the decode call
// that was given them; they cannot be copied or moved.
class Decoder {
public:
    // Made by the decoders.
    Decoder(const detail::DecodingBackend& backend, detail::NodeRef node,
            const detail::PathLink* path, int depth)
        : backend_(&backend), node_(node), path_(path), depth_(depth) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    CodingPath codingPath() const;

    // typeMismatch when the value is not keyed (valueNotFound for null).
    KeyedDecodingContainer container() const;
    // typeMismatch when the value is not a list (valueNotFound for null).
    UnkeyedDecodingContainer unkeyedContainer() const;
    SingleValueDecodingContainer singleValueContainer() const;

private:
    const detail::DecodingBackend* backend_;
    detail::NodeRef node_;
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/KeyedDecodingContainer.hpp"
#include "Platform/Foundation/Coding/SingleValueDecodingContainer.hpp"
#include "Platform/Foundation/Coding/UnkeyedDecodingContainer.hpp"
