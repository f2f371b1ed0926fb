/*
 * Names, searches and compares property-list values through the variant that holds them.
 */
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include "Platform/Base/Overloaded.hpp"

namespace Foundation {

std::string_view PropertyListValue::typeName() const {
    // Each alternative has a lambda of its exact type, so a float picks "Float" rather than
    // widening to "Double". A new alternative that no lambda accepts stops the build here.
    return std::visit(Base::overloaded{
                          [](bool) -> std::string_view { return "Bool"; },
                          [](std::int64_t) -> std::string_view { return "Int64"; },
                          [](std::uint64_t) -> std::string_view { return "UInt64"; },
                          [](float) -> std::string_view { return "Float"; },
                          [](double) -> std::string_view { return "Double"; },
                          [](const std::string&) -> std::string_view { return "String"; },
                          [](const Data&) -> std::string_view { return "Data"; },
                          [](const Date&) -> std::string_view { return "Date"; },
                          [](const Array&) -> std::string_view { return "Array"; },
                          [](const Dictionary&) -> std::string_view { return "Dictionary"; },
                      },
                      storage_);
}

// The result points into this value's map and is valid while that entry exists.
const PropertyListValue* PropertyListValue::find(std::string_view key) const {
    const Dictionary* dictionary = as<Dictionary>();
    if (dictionary == nullptr) return nullptr;
    auto found = dictionary->find(key);
    return found != dictionary->end() ? &found->second : nullptr;
}

// Variants holding different alternatives are unequal, so Int64 1 differs from UInt64 1 and from
// Double 1.0. Arrays and dictionaries compare their members through this same operator.
bool operator==(const PropertyListValue& a, const PropertyListValue& b) { return a.storage_ == b.storage_; }

} // namespace Foundation
