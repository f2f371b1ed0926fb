#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

namespace LumoCore {

// UIColor(lumo:): a fixed colour for a static token, a trait-resolved one for a dynamic token.
UIKit::UIColorRef makeUIColor(const LumoColor& color);
// UIColor(static:): the four bytes over 255 (0x80 is 128/255, not 0.5).
UIKit::UIColorRef makeUIColor(const LumoColor::StaticColor& color);
// UIColor(dynamic:): from OS 13 on, a colour whose provider picks, for each trait collection,
// highContrastDark (dark and high contrast), regularDark (dark), highContrastLight (high
// contrast) or regularLight; an unspecified style counts as light and an unspecified contrast as
// normal. It keeps its own copy of the variants, and dynamic colours of equal variants are equal
// colours. Before OS 13, the fixed regularLight colour.
UIKit::UIColorRef makeUIColor(const LumoColor::DynamicColor& color);

namespace UIColor {

// UIColor.lumo(_:): the same as makeUIColor(color).
inline UIKit::UIColorRef lumo(const LumoColor& color) { return makeUIColor(color); }

} // namespace UIColor

} // namespace LumoCore
