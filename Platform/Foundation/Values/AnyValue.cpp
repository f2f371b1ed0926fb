/*
 * Reads, names, prints and compares the alternatives of an AnyValue. The number readers cross
 * between the three number alternatives only when nothing is lost, and otherwise give absent.
 * Printing is recursive: description handles arrays and dictionaries by calling appendDescription
 * for each element, which quotes text and hands everything else back to description.
 */
#include "Platform/Foundation/Values/AnyValue.hpp"

#include "Platform/Base/Overloaded.hpp"

#include <cmath>
#include <limits>

namespace Foundation {

namespace {

constexpr double twoTo63 = 9223372036854775808.0;
constexpr double twoTo64 = 18446744073709551616.0;

void appendDescription(std::string& out, const AnyValue& value);

// Quotes set the text key "1" apart from the number key 1. Quotes inside the text are not escaped,
// so the result is for reading and not for parsing.
void appendDescription(std::string& out, const AnyHashable& key) {
    if (const std::string* text = key.string()) {
        out += '"';
        out += *text;
        out += '"';
    } else {
        out += key.description();
    }
}

// Nested containers come back here through description, so the recursion goes as deep as the value
// is nested.
void appendDescription(std::string& out, const AnyValue& value) {
    if (const std::string* text = value.string()) {
        out += '"';
        out += *text;
        out += '"';
    } else {
        out += value.description();
    }
}

} // namespace

std::optional<bool> AnyValue::boolValue() const {
    if (const bool* flag = as<bool>()) return *flag;
    return std::nullopt;
}

std::optional<std::int64_t> AnyValue::int64Value() const {
    if (const auto* value = as<std::int64_t>()) return *value;
    if (const auto* value = as<std::uint64_t>()) {
        // The limit is converted to unsigned so that both sides compare as unsigned; 2^63 and
        // above give absent.
        if (*value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(*value);
        }
        return std::nullopt;
    }
    if (const double* value = as<double>()) {
        // A not-a-number fails the first test, because it equals nothing; infinity passes it but
        // fails the range. The range has to hold before the cast, which is undefined outside it.
        // -2^63 is accepted, 2^63 is not.
        if (*value == std::trunc(*value) && *value >= -twoTo63 && *value < twoTo63) {
            return static_cast<std::int64_t>(*value);
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> AnyValue::uint64Value() const {
    if (const auto* value = as<std::uint64_t>()) return *value;
    if (const auto* value = as<std::int64_t>()) {
        // Without the sign test, -1 would wrap to 2^64 - 1.
        if (*value >= 0) return static_cast<std::uint64_t>(*value);
        return std::nullopt;
    }
    if (const double* value = as<double>()) {
        // The same tests over the unsigned range: 2^63 is accepted here though int64Value refuses
        // it, and -0.0 passes as 0.
        if (*value == std::trunc(*value) && *value >= 0 && *value < twoTo64) {
            return static_cast<std::uint64_t>(*value);
        }
    }
    return std::nullopt;
}

std::optional<double> AnyValue::doubleValue() const {
    // Returned as stored, including infinities and not-a-number.
    if (const double* value = as<double>()) return *value;
    // Integers only when the double holds them exactly.
    if (const auto* value = as<std::int64_t>()) {
        const double converted = static_cast<double>(*value);
        // The round trip detects rounding: 2^53 + 1 converts to 2^53, which casts back to a
        // different integer, so the result is absent. The bound comes first because the largest
        // signed value rounds up to 2^63, which cannot be cast back.
        if (converted < twoTo63 && static_cast<std::int64_t>(converted) == *value) return converted;
        return std::nullopt;
    }
    if (const auto* value = as<std::uint64_t>()) {
        const double converted = static_cast<double>(*value);
        // The largest unsigned value rounds up to 2^64 and is stopped by the bound; 2^63 is a
        // power of two and converts exactly.
        if (converted < twoTo64 && static_cast<std::uint64_t>(converted) == *value) return converted;
        return std::nullopt;
    }
    return std::nullopt;
}

// std::visit needs the same return type from every lambda, hence the explicit string_view on each,
// literals included.
std::string_view AnyValue::typeName() const {
    return std::visit(Base::overloaded{
                          [](std::nullptr_t) -> std::string_view { return "Null"; },
                          [](bool) -> std::string_view { return "Bool"; },
                          [](std::int64_t) -> std::string_view { return "Int64"; },
                          [](std::uint64_t) -> std::string_view { return "UInt64"; },
                          [](double) -> std::string_view { return "Double"; },
                          [](const std::string&) -> std::string_view { return "String"; },
                          [](const Data&) -> std::string_view { return "Data"; },
                          [](const Date&) -> std::string_view { return "Date"; },
                          [](const URL&) -> std::string_view { return "URL"; },
                          [](const Array&) -> std::string_view { return "Array"; },
                          [](const Dictionary&) -> std::string_view { return "Dictionary"; },
                          [](const Opaque& object) -> std::string_view { return object.typeName(); },
                      },
                      storage_);
}

// Text at the top level is returned bare; only text inside a container is quoted, by
// appendDescription.
std::string AnyValue::description() const {
    return std::visit(Base::overloaded{
                          [](std::nullptr_t) -> std::string { return "null"; },
                          [](bool value) -> std::string { return value ? "true" : "false"; },
                          [](std::int64_t value) { return AnyHashable(value).description(); },
                          [](std::uint64_t value) { return AnyHashable(value).description(); },
                          [](double value) { return AnyHashable(value).description(); },
                          [](const std::string& text) { return text; },
                          [](const Data& data) { return "<" + std::to_string(data.count()) + " bytes>"; },
                          [](const Date& date) { return date.iso8601String(); },
                          [](const URL& url) { return url.absoluteString(); },
                          [](const Array& array) {
                              std::string out = "[";
                              for (std::size_t i = 0; i < array.size(); ++i) {
                                  if (i > 0) out += ", ";
                                  appendDescription(out, array[i]);
                              }
                              return out + "]";
                          },
                          [](const Dictionary& dictionary) {
                              // Keeps an empty dictionary distinct from an empty array, which
                              // prints as "[]".
                              if (dictionary.isEmpty()) return std::string("[:]");
                              std::string out = "[";
                              bool first = true;
                              // Follows insertion order, so two dictionaries that compare equal
                              // can print differently. Key "k" with 1, then key "a" with an array
                              // of "x", gives ["k": 1, "a": ["x"]].
                              for (const auto& [key, value] : dictionary) {
                                  if (!first) out += ", ";
                                  first = false;
                                  appendDescription(out, key);
                                  out += ": ";
                                  appendDescription(out, value);
                              }
                              return out + "]";
                          },
                          [](const Opaque& object) { return "<" + std::string(object.typeName()) + ">"; },
                      },
                      storage_);
}

// The variant compares the alternative first, so integer 1 and double 1.0 differ. Arrays compare
// element by element and dictionaries without regard to order. Unlike a key, a not-a-number value
// is unequal even to its own copy, and so is any array or dictionary holding one as a value.
bool operator==(const AnyValue& a, const AnyValue& b) { return a.storage_ == b.storage_; }

} // namespace Foundation
