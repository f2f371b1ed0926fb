/*
 * Gives keys their text, hash and equality. Text and booleans are dealt with first; the three
 * number alternatives are reduced by canonical to one CanonicalNumber. Both hash and operator==
 * work on that form, so keys that compare equal also hash alike, and a change to one must be
 * matched in the other.
 */
#include "Platform/Foundation/Values/AnyHashable.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "Platform/Foundation/Text/DoubleDescription.hpp"

#include <cmath>
#include <limits>

namespace Foundation {

namespace {

// Both bounds are exact as doubles, while the largest 64-bit integers are not, so range tests use
// a strict "less than" against these.
constexpr double twoTo63 = 9223372036854775808.0;
constexpr double twoTo64 = 18446744073709551616.0;

// A number in one canonical form, so that equal values across alternatives compare and hash alike.
struct CanonicalNumber {
    // The kind tells which one of the value fields counts; the others stay zero.
    enum Kind { signedInteger, unsignedInteger, real, notANumber } kind;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double realValue = 0;
};

CanonicalNumber canonical(std::int64_t value) { return {CanonicalNumber::signedInteger, value, 0, 0}; }

CanonicalNumber canonical(std::uint64_t value) {
    // Anything that fits a signed integer takes that kind, so unsigned 1 and signed 1 meet. The
    // unsigned kind is left with 2^63 and above.
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return {CanonicalNumber::signedInteger, static_cast<std::int64_t>(value), 0, 0};
    }
    return {CanonicalNumber::unsignedInteger, 0, value, 0};
}

CanonicalNumber canonical(double value) {
    // Must come first: a not-a-number is unequal to itself and would otherwise end up as a real
    // that matches nothing.
    if (std::isnan(value)) return {CanonicalNumber::notANumber, 0, 0, 0};
    if (value == std::trunc(value)) {
        // The range is tested before the cast because converting an out-of-range double is
        // undefined. 1.0 becomes signed 1, -0.0 becomes 0, and 2^63 goes on to the unsigned case;
        // 1e300 and the infinities stay real.
        if (value >= -twoTo63 && value < twoTo63) return canonical(static_cast<std::int64_t>(value));
        if (value >= 0 && value < twoTo64) return canonical(static_cast<std::uint64_t>(value));
    }
    return {CanonicalNumber::real, 0, 0, value};
}

bool operator==(const CanonicalNumber& a, const CanonicalNumber& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case CanonicalNumber::signedInteger: return a.signedValue == b.signedValue;
    case CanonicalNumber::unsignedInteger: return a.unsignedValue == b.unsignedValue;
    case CanonicalNumber::real: return a.realValue == b.realValue;
    case CanonicalNumber::notANumber: return true;
    }
    return false;
}

// Returns null for text and booleans, otherwise a pointer to the caller's buffer, valid as long as
// that buffer is.
const CanonicalNumber* numberOf(const AnyHashable::Storage& storage, CanonicalNumber& buffer) {
    return std::visit(Base::overloaded{
                          [](const std::string&) -> const CanonicalNumber* { return nullptr; },
                          [](bool) -> const CanonicalNumber* { return nullptr; },
                          [&](auto number) -> const CanonicalNumber* {
                              buffer = canonical(number);
                              return &buffer;
                          },
                      },
                      storage);
}

} // namespace

// Prints the stored alternative, not the canonical form, so the equal keys 1 and 1.0 give "1" and
// "1.0".
std::string AnyHashable::description() const {
    return std::visit(Base::overloaded{
                          [](const std::string& text) { return text; },
                          [](std::int64_t value) { return std::to_string(value); },
                          [](std::uint64_t value) { return std::to_string(value); },
                          [](double value) { return doubleDescription(value); },
                          [](bool value) { return std::string(value ? "true" : "false"); },
                      },
                      storage_);
}

std::size_t AnyHashable::hash() const noexcept {
    if (const std::string* text = string()) return hashOf(*text);
    if (const bool* flag = as<bool>()) return *flag ? 0x5bd1e995u : 0x27d4eb2du;
    CanonicalNumber buffer{};
    const CanonicalNumber* number = numberOf(storage_, buffer);
    // Never null here, since text and booleans have already returned.
    switch (number->kind) {
    case CanonicalNumber::signedInteger: return std::hash<std::int64_t>{}(number->signedValue) * 0x9e3779b97f4a7c15ULL;
    case CanonicalNumber::unsignedInteger:
        return (std::hash<std::uint64_t>{}(number->unsignedValue) ^ 0xff51afd7ed558ccdULL) * 0x9e3779b97f4a7c15ULL;
    case CanonicalNumber::real: return std::hash<double>{}(number->realValue);
    // One fixed hash whatever the bits of the not-a-number, to match the equality that treats them
    // all as one key.
    case CanonicalNumber::notANumber: return 0x7ff8000000000000ULL;
    }
    return 0;
}

bool operator==(const AnyHashable& a, const AnyHashable& b) noexcept {
    if (const std::string* text = a.string()) {
        const std::string* other = b.string();
        return other != nullptr && *text == *other;
    }
    if (const bool* flag = a.as<bool>()) {
        const bool* other = b.as<bool>();
        return other != nullptr && *flag == *other;
    }
    CanonicalNumber left{}, right{};
    const CanonicalNumber* x = numberOf(a.storage_, left);
    const CanonicalNumber* y = numberOf(b.storage_, right);
    // Only b can still be text or a boolean at this point, so only y is checked; comparing 1 with
    // true ends here as false.
    return y != nullptr && *x == *y;
}

} // namespace Foundation
