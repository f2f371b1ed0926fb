/*
 * Turns a geometry into its URL text and tells whether its dimensions are usable. description()
 * wraps appendDescription(), which visits the stored case and writes its numbers through shared
 * helpers, so a number has the same form in whichever case it stands. isValid() looks at the
 * values before truncation, so text and validity are independent: a width of 0.5 is written 0 and
 * is still valid. Both visits name the cases one by one, so a new case in the variant doesn't
 * compile until both handle it.
 */
#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"

#include "Platform/Base/Overloaded.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace WispClient {

namespace {

// Truncation toward zero without the undefined behaviour of casting a NaN or an out-of-range
// value: NaN gives 0, anything beyond the 64-bit range its nearest bound.
std::int64_t truncatedDimension(CoreGraphics::CGFloat value) {
    // A NaN compares false with both bounds below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    // 2^63 is exact as a double; every double below it truncates into range.
    constexpr double upperBound = 9223372036854775808.0;
    if (value >= upperBound) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, since -2^63 itself fits and the cast gives it exactly.
    if (value < -upperBound) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

void appendDimension(std::string& out, CoreGraphics::CGFloat value) {
    // The longest number, -9223372036854775808, has 20 characters, so to_chars() can't run out of
    // room and its error code needs no check. It writes no terminator; result.ptr marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, truncatedDimension(value));
    out.append(buffer, result.ptr);
}

void appendBox(std::string& out, CoreGraphics::CGFloat width, CoreGraphics::CGFloat height) {
    appendDimension(out, width);
    out.push_back('x');
    appendDimension(out, height);
}

} // namespace

void WispSizeDescriptor::appendDescription(std::string& out) const {
    std::visit(Base::overloaded{
                   [&](const FixedWidth& size) { appendDimension(out, size.width); },
                   [&](const FixedHeight& size) {
                       // The leading "x" is what tells a height from a width: 240 gives "x240"
                       // here and "240" as a FixedWidth.
                       out.push_back('x');
                       appendDimension(out, size.height);
                   },
                   [&](const Fixed& size) { appendBox(out, size.width, size.height); },
                   [&](const SmallerThan& size) {
                       appendBox(out, size.width, size.height);
                       out.push_back('s');
                   },
                   [&](const Cropping& size) {
                       appendBox(out, size.width, size.height);
                       out.push_back('c');
                   },
                   [&](const Middle&) { out.push_back('m'); },
               },
               value_);
}

std::string WispSizeDescriptor::description() const {
    std::string text;
    appendDescription(text);
    return text;
}

bool WispSizeDescriptor::isValid() const {
    return std::visit(Base::overloaded{
                          [](const FixedWidth& size) { return size.width > 0; },
                          [](const FixedHeight& size) { return size.height > 0; },
                          [](const Fixed& size) { return size.width > 0 && size.height > 0; },
                          [](const SmallerThan& size) { return size.width > 0 && size.height > 0; },
                          [](const Cropping& size) { return size.width > 0 && size.height > 0; },
                          [](const Middle&) { return true; },
                      },
                      value_);
}

} // namespace WispClient
