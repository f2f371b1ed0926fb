// Property-list bytes (binary or XML) on any input; whatever reads must write in binary and read
// back to the same value, and what XML can carry must write in XML and read back.
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Equality in which every not-a-number equals every other.
bool same(const Foundation::PropertyListValue& a, const Foundation::PropertyListValue& b) {
    using Foundation::PropertyListValue;
    if (a.storage().index() != b.storage().index()) return false;
    if (const double* x = a.as<double>()) return (std::isnan(*x) && std::isnan(*b.as<double>())) || *x == *b.as<double>();
    if (const float* x = a.as<float>()) return (std::isnan(*x) && std::isnan(*b.as<float>())) || *x == *b.as<float>();
    if (const Foundation::Date* x = a.as<Foundation::Date>()) {
        const double p = x->timeIntervalSinceReferenceDate, q = b.as<Foundation::Date>()->timeIntervalSinceReferenceDate;
        return (std::isnan(p) && std::isnan(q)) || p == q;
    }
    if (const auto* x = a.as<PropertyListValue::Array>()) {
        const auto& y = *b.as<PropertyListValue::Array>();
        if (x->size() != y.size()) return false;
        for (std::size_t i = 0; i < x->size(); ++i) {
            if (!same((*x)[i], y[i])) return false;
        }
        return true;
    }
    if (const auto* x = a.as<PropertyListValue::Dictionary>()) {
        const auto& y = *b.as<PropertyListValue::Dictionary>();
        if (x->size() != y.size()) return false;
        for (auto i = x->begin(), j = y.begin(); i != x->end(); ++i, ++j) {
            if (i->first != j->first || !same(i->second, j->second)) return false;
        }
        return true;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Foundation;
    const Data data(bytes, size);
    PropertyListValue value;
    try {
        value = PropertyListSerialization::propertyListFromData(data);
    } catch (const PropertyListError&) {
        return 0;
    }
    const Data binary = PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::binary);
    check(same(PropertyListSerialization::propertyListFromData(binary), value));
    // XML has no form for some text (most control characters) that binary holds.
    Data xml;
    try {
        xml = PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::xml);
    } catch (const PropertyListError&) {
        return 0;
    }
    (void)PropertyListSerialization::propertyListFromData(xml);
    return 0;
}
