/*
 * Holds the table of named styles and the two operations that need other platform helpers, the
 * description and the hash.
 */
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"

#include "Platform/Base/Hash.hpp"
#include "Platform/Foundation/Text/DoubleDescription.hpp"

#include <array>

namespace LumoCore {

namespace {

// Built at compile time from the header's constexpr functions, so the span from preferredStyles()
// stays valid for the whole run. A new named style has to be added here too, at its place in the
// order.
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

} // namespace

std::span<const LumoTextStyle> LumoTextStyle::preferredStyles() { return preferred; }

std::string LumoTextStyle::description() const {
    std::string text(weight_.name());
    text += '@';
    text += Foundation::doubleDescription(baseSize_);
    text += "pt";
    return text;
}

} // namespace LumoCore

std::size_t std::hash<LumoCore::LumoTextStyle>::operator()(const LumoCore::LumoTextStyle& style) const noexcept {
    // Covers the same six fields as operator==, so equal styles hash alike; body12() and link()
    // differ only in the curve, which is hashed as well.
    return Base::hashValues(style.baseSize(), style.weight(), style.accessibilityWeight(), style.kerning(),
                            style.preferredColor(), style.scalingStyle());
}
