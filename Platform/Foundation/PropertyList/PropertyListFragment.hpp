#pragma once

#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <optional>
#include <string_view>

namespace Foundation {

// Reads one XML property-list value element without declaration or <plist> envelope: "<true/>",
// "<integer>-3</integer>", "<real>nan</real>", "<string>a&amp;b</string>", "<data>AAH/</data>",
// "<date>2001-01-01T00:00:00Z</date>", "<array>...</array>", "<dict><key>k</key>...</dict>" and the
// empty forms "<array/>", "<dict/>", "<string/>". Whitespace between elements is allowed.
class PropertyListFragment {
public:
    // Throws PropertyListError saying what was wrong.
    static PropertyListValue parse(std::string_view text);
    // Absent for text that is not one well-formed value element.
    static std::optional<PropertyListValue> tryParse(std::string_view text);

    static constexpr int maximumDepth = 512;
};

} // namespace Foundation
