#pragma once

#include "Platform/Foundation/Coding/CodingTraits.hpp"

namespace Foundation {

// A type the encoders can write: booleans, integers, floating-point numbers, text, Data, Date,
// URL; optionals, vectors and text-keyed maps of encodable types; a type with codingKeys, with a
// hand-written `void encode(Foundation::Encoder&) const`, or with raw values and
// `static constexpr bool codesAsRawValue = true`.
template <class T>
concept Encodable = detail::encodable<T>();

// The same for reading, with `static T decode(Foundation::Decoder&)` for hand-written forms and
// `static std::optional<T> fromRawValue(raw)` for raw values.
template <class T>
concept Decodable = detail::decodable<T>();

} // namespace Foundation
