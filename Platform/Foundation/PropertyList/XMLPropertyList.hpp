#pragma once

#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <string>
#include <string_view>

namespace Foundation {

// The XML property-list form: whole documents and bare value elements. Readers are strict about
// structure (matching tags, one value, known elements, valid UTF-8 text, numbers in range) and
// throw PropertyListError saying what was wrong; they accept whitespace and comments between
// elements, CDATA sections and character references in text, read CR LF and a lone CR in text as
// LF (as XML does), and take dates with the smaller units left out ("2001-01-02Z").
class XMLPropertyList {
public:
    // Declaration, doctype and <plist version="1.0"> envelope, one element per line, tab-indented;
    // dictionary keys in sorted order. Reals are written with 17 significant digits ("nan",
    // "+infinity", "-infinity" for the special values); dates to the whole second; a carriage
    // return in text as "&#13;". Text XML cannot carry (control characters other than tab, line
    // feed and carriage return; U+FFFE, U+FFFF; text that is not UTF-8) throws.
    static std::string document(const PropertyListValue& value);

    // A document: optional byte-order mark, XML declaration, comments and doctype, then the
    // <plist> element holding exactly one value.
    static PropertyListValue parseDocument(std::string_view text);
    // One value element with optional whitespace around it and nothing else.
    static PropertyListValue parseFragment(std::string_view text);

    static constexpr int maximumDepth = 512;
};

} // namespace Foundation
