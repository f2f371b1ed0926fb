#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Foundation {

// One property-list object: what a property list (binary or XML) and a user-defaults suite hold.
// Equality is structural; a real that is not a number equals nothing, itself included.
class PropertyListValue {
public:
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::map<std::string, PropertyListValue, std::less<>>;
    using Storage = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string, Data, Date, Array,
                                 Dictionary>;

    // An empty dictionary.
    PropertyListValue() : storage_(Dictionary{}) {}

    PropertyListValue(bool value) : storage_(value) {}
    PropertyListValue(std::int64_t value) : storage_(value) {}
    PropertyListValue(std::uint64_t value) : storage_(value) {}
    // Narrower integers widen to the 64-bit alternative of their signedness.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t> &&
                 !std::same_as<T, char>)
    PropertyListValue(T value)
        : storage_(std::in_place_type<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>, value) {}
    PropertyListValue(float value) : storage_(value) {}
    PropertyListValue(double value) : storage_(value) {}
    PropertyListValue(std::string value) : storage_(std::move(value)) {}
    PropertyListValue(std::string_view value) : storage_(std::in_place_type<std::string>, value) {}
    PropertyListValue(const char* value) : storage_(std::in_place_type<std::string>, value) {}
    PropertyListValue(Data value) : storage_(std::move(value)) {}
    PropertyListValue(Date value) : storage_(value) {}
    PropertyListValue(Array value) : storage_(std::move(value)) {}
    PropertyListValue(Dictionary value) : storage_(std::move(value)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(storage_);
    }
    // The alternative T exactly (no conversion between alternatives), or null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage_);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&storage_);
    }

    const Storage& storage() const { return storage_; }
    Storage& mutableStorage() { return storage_; }

    // The kind's name for log messages: "Bool", "Int64", "UInt64", "Float", "Double", "String",
    // "Data", "Date", "Array", "Dictionary".
    std::string_view typeName() const;

    // The value under key for a dictionary; null for a missing key or a value of another kind.
    const PropertyListValue* find(std::string_view key) const;

    friend bool operator==(const PropertyListValue& a, const PropertyListValue& b);

private:
    Storage storage_;
};

} // namespace Foundation
