#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/GenericDecoding.hpp"
#include "Platform/Foundation/Coding/JSONDocument.hpp"
#include "Platform/Foundation/Coding/JSONNode.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

namespace Foundation {

// Decodes JSON (read by simdjson) with the platform's default strategies: Data from base64 text,
// a Date from its seconds since the reference date, a URL from its text. Strict: a missing
// required key, null for a required value, a value of another kind (a boolean for text, text for
// a number), a number that does not fit the type and an unknown raw value are DecodingErrors
// naming the key path. Optional members decode absent from a missing key or null; keys the type
// does not list are ignored. Any top-level value is accepted. Containers nested deeper than 64
// levels are refused.
class JSONDecoder {
public:
    template <class T>
    T decode(const Data& data) const {
        static_assert(Decodable<T>, "JSONDecoder::decode needs a decodable type");
        detail::JSONDocument document(data.data(), data.count());
        return detail::decodeValue<T>(detail::JSONNode(document.root()), nullptr, 0);
    }
};

} // namespace Foundation
