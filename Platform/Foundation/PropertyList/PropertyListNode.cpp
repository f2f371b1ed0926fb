/*
 * Reads bytes into a property-list tree for the decoding templates, turning PropertyListError into
 * DecodingError with an empty key path, and sorts a node's stored alternative into a ValueKind.
 */
#include "Platform/Foundation/PropertyList/PropertyListNode.hpp"

#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

namespace Foundation::detail {

PropertyListValue PropertyListNode::read(const Data& data) {
    try {
        return PropertyListSerialization::propertyListFromData(data);
    } catch (const PropertyListError& error) {
        throw DecodingError::dataCorrupted({}, "The given data was not a valid property list: " + error.message());
    }
}

ValueKind PropertyListNode::kind() const {
    // The case numbers are positions in PropertyListValue::Storage, so reordering that variant
    // means renumbering here; 1 to 4 are Int64, UInt64, Float and Double.
    switch (value_->storage().index()) {
    case 0: return ValueKind::boolean;
    case 1:
    case 2:
    case 3:
    case 4: return ValueKind::number;
    case 5: return isNil() ? ValueKind::null : ValueKind::text;
    case 6: return ValueKind::data;
    case 7: return ValueKind::date;
    case 8: return ValueKind::array;
    case 9: return ValueKind::dictionary;
    default: return ValueKind::null;
    }
}

} // namespace Foundation::detail
