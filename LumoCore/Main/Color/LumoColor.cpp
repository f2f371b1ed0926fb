/*
 * Turns hex text into packed colours and back, applies an opacity to a token and computes hashes.
 * Parsing and printing fit together: the eight digits that description() writes are read by
 * fromHex() as the same number. An alpha update branches on the stored case, so a token keeps its
 * kind.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"

#include "Platform/Base/Hash.hpp"

#include <cstdio>

namespace LumoCore {

namespace {

// Gives -1 for a character that is no hex digit, as 0 is a valid result.
constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<LumoColor::StaticColor> LumoColor::StaticColor::fromHex(std::string_view hex) {
    std::uint64_t number = 0;
    std::size_t digits = 0;
    for (char c : hex) {
        if (c == '#') continue;
        const int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        // The number has at most 32 bits before the shift, so four more always fit in 64.
        number = number << 4 | std::uint64_t(digit);
        // Leading zeros never overflow, so any number of them is accepted.
        if (number > 0xFFFFFFFFu) return std::nullopt;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Decided by the digit count, not the number: "#000000FF" is black, not blue.
    if (digits <= 6) return StaticColor(std::uint32_t(number) << 8 | 0xFFu);
    return StaticColor(std::uint32_t(number));
}

std::string LumoColor::StaticColor::description() const {
    // One "#", eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%08X", unsigned(value_));
    return std::string(text, 9);
}

std::string LumoColor::StaticColor::debugDescription() const {
    char text[48];
    const int length = std::snprintf(text, sizeof text, "#%08X (r:%u, g:%u, b:%u, a:%u)", unsigned(value_),
                                     unsigned(red()), unsigned(green()), unsigned(blue()), unsigned(alpha()));
    return std::string(text, std::size_t(length));
}

LumoColor LumoColor::updatingAlpha(double opacity) const {
    // Written as comparisons so that not-a-number falls to 1 at the first step.
    double a = opacity < 1.0 ? opacity : 1.0;
    a = a >= 0.0 ? a : 0.0;
    // By now a lies in 0...1, which keeps the cast within a byte.
    const auto alpha = static_cast<std::uint8_t>(a * 255.0);
    if (storage_.isStatic()) return LumoColor(storage_.asStatic().updatingAlpha(alpha));
    return LumoColor(Storage::dynamic(storage_.asDynamic().updatingAlpha(alpha)));
}

} // namespace LumoCore

std::size_t std::hash<LumoCore::LumoColor::DynamicColor>::operator()(
    const LumoCore::LumoColor::DynamicColor& color) const noexcept {
    return Base::hashValues(color.regularLight, color.highContrastLight, color.regularDark, color.highContrastDark);
}

std::size_t std::hash<LumoCore::LumoColor::Storage>::operator()(const LumoCore::LumoColor::Storage& storage) const noexcept {
    std::size_t seed = 0;
    // The case goes in before the colours, because equality also tells a static storage from a
    // dynamic one.
    Base::hashCombine(seed, storage.index());
    if (storage.isStatic())
        Base::hashCombine(seed, storage.asStatic());
    else
        Base::hashCombine(seed, storage.asDynamic());
    return seed;
}
