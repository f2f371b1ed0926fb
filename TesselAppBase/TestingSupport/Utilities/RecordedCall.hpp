/*
 * Builds one comparable, printable and hashable value type from a set of case structs. The record
 * keeps its case in a variant, whose own comparison supplies equality. Printing and hashing visit
 * the held case and unpack its tuple of fields, if it has one. Each printed field goes through the
 * describe overloads, where containers and optionals hand their elements back to describe and
 * single values end in describeOne.
 */
#pragma once

#include "Platform/Base/Hash.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace TesselAppBase {

namespace detail {

template <class T>
concept HasRawValue = requires(const T& value) {
    { value.rawValue() } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasDescription = requires(const T& value) {
    { value.description() } -> std::convertible_to<std::string>;
};
template <class Case>
concept HasFields = requires(const Case& value) { value.fields(); };

template <class T>
void describe(std::string& out, const T& value);

// The order of the branches matters, since the first match wins. A double 1.5 prints as 1.500000,
// text is quoted but not escaped, and a raw value gets a leading dot.
template <class T>
void describeOne(std::string& out, const T& value) {
    // Must come before the integral test: bool is an integral type too and would print as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += '"';
        out += std::string_view(value);
        out += '"';
    } else if constexpr (HasRawValue<T>) {
        out += '.';
        out += value.rawValue();
    } else if constexpr (HasDescription<T>) {
        out += value.description();
    } else {
        // Keeps types with no known text form printable. Two such values can print alike and still
        // compare unequal.
        out += "<value>";
    }
}

template <class T>
void describe(std::string& out, const T& value) {
    describeOne(out, value);
}
// A present value prints bare, so an optional 5 and a plain 5 look the same.
template <class T>
void describe(std::string& out, const std::optional<T>& value) {
    if (value) {
        describe(out, *value);
    } else {
        out += "nil";
    }
}
template <class K, class V, class H, class E, class A>
void describe(std::string& out, const std::unordered_map<K, V, H, E, A>& map) {
    // Sorted by the key's text, so that equal maps print alike.
    std::map<std::string, std::string> sorted;
    // Both sides become text first, so the order is that of the text: key 10 comes before key 9.
    for (const auto& [key, value] : map) {
        std::string keyText, valueText;
        describe(keyText, key);
        describe(valueText, value);
        sorted.emplace(std::move(keyText), std::move(valueText));
    }
    out += '[';
    bool first = true;
    for (const auto& [key, value] : sorted) {
        if (!first) out += ", ";
        first = false;
        out += key;
        out += ": ";
        out += value;
    }
    // An empty map prints as [:], which tells it from an empty list, printed as [].
    out += sorted.empty() ? ":]" : "]";
}
template <class T, class A>
void describe(std::string& out, const std::vector<T, A>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        describe(out, list[i]);
    }
    out += ']';
}

// A std::set already iterates in its comparator's order, so no sorting is needed here.
template <class T, class C, class A>
void describe(std::string& out, const std::set<T, C, A>& set) {
    out += '[';
    bool first = true;
    for (const auto& value : set) {
        if (!first) out += ", ";
        first = false;
        describe(out, value);
    }
    out += ']';
}

template <class Case>
void describeCase(std::string& out, const Case& value) {
    out += Case::name;
    if constexpr (HasFields<Case>) {
        out += '(';
        // The fold over the comma operator runs left to right, so fields print in tuple order and
        // only the first goes without a separator.
        std::apply(
            [&out](const auto&... fields) {
                bool first = true;
                ((out += first ? "" : ", ", first = false, describe(out, fields)), ...);
            },
            value.fields());
        out += ')';
    }
}

// A case without fields gives 0; hashValue() tells such cases apart by their index.
template <class Case>
std::size_t hashCase(const Case& value) {
    if constexpr (HasFields<Case>) {
        return std::apply([](const auto&... fields) { return Base::hashValues(fields...); }, value.fields());
    } else {
        (void)value;
        return 0;
    }
}

} // namespace detail

// The shape of every double's record of one call: one struct per case, each with its `name` and,
// when it carries values, `fields()` (a tuple of references, used for printing and hashing).
// Equal when the same case holds equal values; printed as "name(value, ...)" so that a failing
// comparison of records reads as the calls that were made.
template <class... Cases>
class RecordedCall {
public:
    // The constraint keeps this forwarding constructor away from RecordedCall itself. Without it,
    // copying a non-const record would pick this template over the copy constructor.
    template <class Case>
        requires(std::is_same_v<std::remove_cvref_t<Case>, Cases> || ...)
    RecordedCall(Case&& value) : value_(std::forward<Case>(value)) {}

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    // Null when another case is held. The pointer leads into this record, so it must not outlive
    // the record.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    // Zero-based position in the template argument list, so reordering the cases changes both this
    // index and the hashes.
    std::size_t caseIndex() const { return value_.index(); }

    std::string description() const {
        std::string out;
        std::visit([&out](const auto& value) { detail::describeCase(out, value); }, value_);
        return out;
    }

    // Only for the doubles whose record is hashable; every field must have a std::hash.
    std::size_t hashValue() const {
        std::size_t seed = value_.index();
        Base::hashCombine(seed, std::visit([](const auto& value) { return detail::hashCase(value); }, value_));
        return seed;
    }

    // Needs operator== on every case. Records of different cases are unequal whatever their fields
    // hold.
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
    // GoogleTest uses this operator to print a record in a failure message.
    friend std::ostream& operator<<(std::ostream& stream, const RecordedCall& call) {
        return stream << call.description();
    }

private:
    std::variant<Cases...> value_;
};

} // namespace TesselAppBase
