#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/GenericEncoding.hpp"
#include "Platform/Foundation/Coding/JSONWriter.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

namespace Foundation {

// Encodes to compact JSON (written by RapidJSON) with the platform's default settings: keys in
// the order the type writes them (no sorting), no pretty printing, Data as base64 text, a Date as
// its seconds since the reference date, a URL as its text. Absent optional members are left out;
// an absent optional elsewhere (in a list, at the top level) is null. Any value may be the top
// level. Not-a-number and the infinities, text that is not UTF-8 and nesting deeper than 64
// levels throw EncodingError.
class JSONEncoder {
public:
    template <class T>
    Data encode(const T& value) const {
        static_assert(Encodable<T>, "JSONEncoder::encode needs an encodable type");
        detail::JSONWriter writer;
        detail::encodeValue(value, writer, nullptr, 0);
        return writer.take();
    }
};

} // namespace Foundation
