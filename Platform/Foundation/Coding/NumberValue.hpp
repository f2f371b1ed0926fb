#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace Foundation::detail {

// A number as the format holds it, before it is converted to the type asked for.
struct NumberValue {
    enum class Kind : std::uint8_t { signedInteger, unsignedInteger, floating };

    Kind kind = Kind::signedInteger;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double floatingValue = 0;

    static NumberValue ofSigned(std::int64_t value) { return {Kind::signedInteger, value, 0, 0}; }
    static NumberValue ofUnsigned(std::uint64_t value) { return {Kind::unsignedInteger, 0, value, 0}; }
    static NumberValue ofFloating(double value) { return {Kind::floating, 0, 0, value}; }

    double asDouble() const {
        switch (kind) {
        case Kind::signedInteger: return static_cast<double>(signedValue);
        case Kind::unsignedInteger: return static_cast<double>(unsignedValue);
        case Kind::floating: return floatingValue;
        }
        return 0;
    }

    // The number as written in messages ("300", "1.5").
    std::string description() const;
};

// Exact conversion: false when the number is not an integer or does not fit in I.
template <std::integral I>
bool convertInteger(const NumberValue& number, I& out) {
    using Limits = std::numeric_limits<I>;
    switch (number.kind) {
    case NumberValue::Kind::signedInteger: {
        std::int64_t v = number.signedValue;
        if constexpr (std::is_signed_v<I>) {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    case NumberValue::Kind::unsignedInteger: {
        std::uint64_t v = number.unsignedValue;
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    case NumberValue::Kind::floating: {
        double d = number.floatingValue;
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        // The bounds are powers of two, exact in double: [-2^63, 2^63) and [0, 2^64).
        if constexpr (std::is_signed_v<I>) {
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
            return convertInteger(NumberValue::ofSigned(static_cast<std::int64_t>(d)), out);
        } else {
            if (d < 0 || d >= 18446744073709551616.0) return false;
            return convertInteger(NumberValue::ofUnsigned(static_cast<std::uint64_t>(d)), out);
        }
    }
    }
    return false;
}

// Nearest value; false only when a finite number is beyond the range of F.
template <std::floating_point F>
bool convertFloating(const NumberValue& number, F& out) {
    double d = number.asDouble();
    if constexpr (sizeof(F) < sizeof(double)) {
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) return false;
    }
    out = static_cast<F>(d);
    return true;
}

} // namespace Foundation::detail
