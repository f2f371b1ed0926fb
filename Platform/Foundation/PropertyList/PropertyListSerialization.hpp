#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

namespace Foundation {

enum class PropertyListFormat { xml, binary };

// Property-list bytes <-> PropertyListValue, through BinaryPropertyList and XMLPropertyList.
// Failures throw PropertyListError saying what was wrong.
//
// What the formats cannot tell apart: an unsigned value that fits Int64 reads back as Int64; a
// Float reads back as Float from binary but as Double from XML; XML dates keep whole seconds.
class PropertyListSerialization {
public:
    // The XML form is the full document (declaration, doctype, <plist> envelope). Text that is not
    // valid UTF-8, containers nested deeper than maximumDepth and, in XML, text holding characters
    // XML excludes (control characters but tab, line feed and carriage return; U+FFFE, U+FFFF)
    // throw: no reader could take them back.
    static Data dataFromPropertyList(const PropertyListValue& value, PropertyListFormat format);

    // Reads either format (binary told apart by its "bplist00" header). Damaged, truncated or
    // over-deep input throws. When format is given, it receives the format that was read.
    static PropertyListValue propertyListFromData(const Data& data, PropertyListFormat* format = nullptr);

    // Containers nested deeper than this are refused on both paths (the top level is depth 1).
    static constexpr int maximumDepth = 512;
};

} // namespace Foundation
