#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/GenericDecoding.hpp"
#include "Platform/Foundation/PropertyList/PropertyListNode.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

namespace Foundation {

// Decodes a property list (binary or XML, read by libplist) with the same strict rules as
// JSONDecoder: DecodingErrors name the key path; optional members decode absent from a missing
// key or the text "$null"; keys the type does not list are ignored; nesting deeper than 64
// levels is refused. Damaged bytes are DecodingError.dataCorrupted.
class PropertyListDecoder {
public:
    template <class T>
    T decode(const Data& data) const {
        static_assert(Decodable<T>, "PropertyListDecoder::decode needs a decodable type");
        PropertyListValue root = detail::PropertyListNode::read(data);
        return detail::decodeValue<T>(detail::PropertyListNode(&root), nullptr, 0);
    }
};

} // namespace Foundation
