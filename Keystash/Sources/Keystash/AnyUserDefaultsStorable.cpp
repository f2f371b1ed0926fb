/*
 * Writes the kept property-list object as an XML fragment into a new string.
 */
#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"

namespace Keystash {

std::string AnyUserDefaultsStorable::storableXMLValue() const {
    std::string out;
    detail::appendPropertyListValue(out, value_);
    return out;
}

} // namespace Keystash
