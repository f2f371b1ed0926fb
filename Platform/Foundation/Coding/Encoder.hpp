#pragma once

#include "Platform/Foundation/Coding/EncodingBackend.hpp"
#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

#include <cstddef>
#include <cstdint>

namespace Foundation {

class KeyedEncodingContainer;
class UnkeyedEncodingContainer;
class SingleValueEncodingContainer;

// What a hand-written `void encode(Foundation::Encoder&) const` writes its value to: one keyed
// value, one list or one single value. Containers stream: a nested container must be finished
// before its parent is written to again (writing to the parent closes it). Asking twice for the
// keyed container gives the same one; asking for another form after a value was written is an
// EncodingError. A value that writes nothing is an empty keyed value. After an EncodingError,
// even one the encode function catches, every further write throws. Encoders and containers
// live only during the encode call; they cannot be copied or moved.
class Encoder {
public:
    // Made by the encoders.
    Encoder(detail::EncodingBackend& backend, const detail::PathLink* path, int depth)
        : backend_(&backend), level_(backend.level()), path_(path), depth_(depth) {}
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    CodingPath codingPath() const;

    KeyedEncodingContainer container();
    UnkeyedEncodingContainer unkeyedContainer();
    SingleValueEncodingContainer singleValueContainer();

    // Called by the encoders after the encode function returns.
    void finish();

private:
    friend class SingleValueEncodingContainer;
    enum class State : std::uint8_t { empty, keyed, unkeyed, single };

    std::uint32_t openFrame(bool isObject, State state);

    detail::EncodingBackend* backend_;
    std::size_t level_;
    std::uint32_t frameId_ = 0;
    State state_ = State::empty;
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/KeyedEncodingContainer.hpp"
#include "Platform/Foundation/Coding/SingleValueEncodingContainer.hpp"
#include "Platform/Foundation/Coding/UnkeyedEncodingContainer.hpp"
