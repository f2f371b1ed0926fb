#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"
#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/CodingKey.hpp"
#include "Platform/Foundation/DecodingError.hpp"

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
    Decoder(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
            const codingDetail::PathLink* path, int depth)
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
    const codingDetail::DecodingBackend* backend_;
    codingDetail::NodeRef node_;
    const codingDetail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/KeyedDecodingContainer.hpp"
#include "Platform/Foundation/SingleValueDecodingContainer.hpp"
#include "Platform/Foundation/UnkeyedDecodingContainer.hpp"
