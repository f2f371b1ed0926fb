// XML property-list value fragments on any text; whatever reads must survive both formats.
#include "Platform/Foundation/PropertyList/PropertyListFragment.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Foundation;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const std::optional<PropertyListValue> value = PropertyListFragment::tryParse(text);
    bool threw = false;
    try {
        (void)PropertyListFragment::parse(text);
    } catch (const PropertyListError&) {
        threw = true;
    }
    check(threw == !value.has_value());
    if (!value) return 0;
    (void)PropertyListSerialization::propertyListFromData(
        PropertyListSerialization::dataFromPropertyList(*value, PropertyListFormat::binary));
    // A character reference may name a control character, which XML text cannot carry raw.
    Data xml;
    try {
        xml = PropertyListSerialization::dataFromPropertyList(*value, PropertyListFormat::xml);
    } catch (const PropertyListError&) {
        return 0;
    }
    (void)PropertyListSerialization::propertyListFromData(xml);
    return 0;
}
