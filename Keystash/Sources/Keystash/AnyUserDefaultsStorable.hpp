#pragma once

#include "Keystash/Sources/Keystash/UserDefaultsStorable.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <concepts>
#include <string>
#include <type_traits>

namespace Keystash {

// Any storable value, its type erased: the registered defaults of a suite, a value container's
// contents and an override's value, where values of different storable types sit side by side.
// It keeps the value's property-list object, from which its fragment is written in the forms of
// the value's own type.
class AnyUserDefaultsStorable {
public:
    template <class T>
        requires(!std::same_as<T, AnyUserDefaultsStorable>) && UserDefaultsStorable<T>
    AnyUserDefaultsStorable(const T& value) : value_(Keystash::storableValue(value)) {}

    const Foundation::PropertyListValue& storableValue() const { return value_; }
    std::string storableXMLValue() const;

    friend bool operator==(const AnyUserDefaultsStorable&, const AnyUserDefaultsStorable&) = default;

private:
    Foundation::PropertyListValue value_;
};

// Storable itself, so that it can be handed to every operation that takes a storable value;
// it cannot be read back, nor be an element of an array or dictionary.
template <>
struct StorableTraits<AnyUserDefaultsStorable> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = false;
    static void appendXMLValue(std::string& out, const AnyUserDefaultsStorable& value) {
        detail::appendPropertyListValue(out, value.storableValue());
    }
    static Foundation::PropertyListValue storableValue(const AnyUserDefaultsStorable& value) {
        return value.storableValue();
    }
    static void appendTypeName(std::string& out) { out.append("UserDefaultsStorable"); }
};

} // namespace Keystash
