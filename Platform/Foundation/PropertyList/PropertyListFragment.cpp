/*
 * Both readers hand the text to XMLPropertyList::parseFragment, so they accept the same input and
 * differ only in how a PropertyListError reaches the caller.
 */
#include "Platform/Foundation/PropertyList/PropertyListFragment.hpp"

#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/XMLPropertyList.hpp"

namespace Foundation {

static_assert(PropertyListFragment::maximumDepth == XMLPropertyList::maximumDepth);

PropertyListValue PropertyListFragment::parse(std::string_view text) { return XMLPropertyList::parseFragment(text); }

std::optional<PropertyListValue> PropertyListFragment::tryParse(std::string_view text) {
    try {
        return XMLPropertyList::parseFragment(text);
    } catch (const PropertyListError&) {
        // Other exceptions, such as std::bad_alloc, still pass through to the caller.
        return std::nullopt;
    }
}

} // namespace Foundation
