#include "LumoCore/Main/Typography/LumoTextStyle.hpp"

#include "Platform/Base/Hash.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace LumoCore {

namespace {

constexpr std::array preferred{
    LumoTextStyle::body10(),
    LumoTextStyle::body10Semibold(),
    LumoTextStyle::body12(),
    LumoTextStyle::body14(),
    LumoTextStyle::body14Semibold(),
    LumoTextStyle::body16(),
    LumoTextStyle::body16Semibold(),
    LumoTextStyle::body20(),
    LumoTextStyle::button12(),
    LumoTextStyle::button16(),
    LumoTextStyle::context12(),
    LumoTextStyle::context14(),
    LumoTextStyle::link(),
    LumoTextStyle::overline10(),
    LumoTextStyle::title10Semibold(),
    LumoTextStyle::title12Semibold(),
    LumoTextStyle::title14Semibold(),
    LumoTextStyle::title16Regular(),
    LumoTextStyle::title16Medium(),
    LumoTextStyle::title16Semibold(),
    LumoTextStyle::title18Semibold(),
    LumoTextStyle::title20Regular(),
    LumoTextStyle::title20Medium(),
    LumoTextStyle::title20Semibold(),
    LumoTextStyle::title24Semibold(),
};

// The platform's default text of a floating-point number: the shortest digits that read back,
// with at least one decimal ("14.0"), in exponent form from 2^53 up and below 1e-4.
void appendNumber(std::string& text, double value) {
    if (std::isnan(value)) {
        text += "nan";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-inf" : "inf";
        return;
    }
    const double magnitude = std::fabs(value);
    const bool exponent = magnitude != 0 && (magnitude >= 9007199254740992.0 || magnitude < 1e-4);
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      exponent ? std::chars_format::scientific : std::chars_format::fixed);
    const std::string_view digits(buffer, std::size_t(result.ptr - buffer));
    text += digits;
    if (!exponent && digits.find('.') == std::string_view::npos) text += ".0";
}

} // namespace

std::span<const LumoTextStyle> LumoTextStyle::preferredStyles() { return preferred; }

std::string LumoTextStyle::description() const {
    std::string text(weight_.name());
    text += '@';
    appendNumber(text, baseSize_);
    text += "pt";
    return text;
}

} // namespace LumoCore

std::size_t std::hash<LumoCore::LumoTextStyle>::operator()(const LumoCore::LumoTextStyle& style) const noexcept {
    return Base::hashValues(style.baseSize(), style.weight(), style.accessibilityWeight(), style.kerning(),
                            style.preferredColor(), style.scalingStyle());
}
