/*
 * Picks the binary or XML coder: by the requested format when writing, by the leading bytes when
 * reading. The format out parameter is set after decoding succeeds, so a throw leaves it as it
 * was.
 */
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include "Platform/Foundation/PropertyList/BinaryPropertyList.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/XMLPropertyList.hpp"

namespace Foundation {

// Both coders must share one depth limit, or a tree written in one format could be refused in the
// other.
static_assert(PropertyListSerialization::maximumDepth == BinaryPropertyList::maximumDepth &&
              PropertyListSerialization::maximumDepth == XMLPropertyList::maximumDepth);

Data PropertyListSerialization::dataFromPropertyList(const PropertyListValue& value, PropertyListFormat format) {
    if (format == PropertyListFormat::binary) return BinaryPropertyList::encode(value);
    return Data::fromString(XMLPropertyList::document(value));
}

PropertyListValue PropertyListSerialization::propertyListFromData(const Data& data, PropertyListFormat* format) {
    if (BinaryPropertyList::hasBinaryHeader(data.bytes())) {
        PropertyListValue value = BinaryPropertyList::decode(data.bytes());
        if (format != nullptr) *format = PropertyListFormat::binary;
        return value;
    }
    // This has to follow the binary check, since "bplist00" starts with the same letters. It gives
    // other versions a clear message instead of an XML syntax error.
    if (data.stringView().starts_with("bplist")) throw PropertyListError("unsupported binary property list version");
    if (data.isEmpty()) throw PropertyListError("no property list in empty data");
    PropertyListValue value = XMLPropertyList::parseDocument(data.stringView());
    if (format != nullptr) *format = PropertyListFormat::xml;
    return value;
}

} // namespace Foundation
