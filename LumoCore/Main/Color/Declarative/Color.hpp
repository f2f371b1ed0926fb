#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "Platform/DeclarativeUI/Color.hpp"

namespace LumoCore {

// Color(lumo:): the declarative colour wrapping makeUIColor(color), so a dynamic token stays
// trait-resolved.
DeclarativeUI::Color makeColor(const LumoColor& color);

namespace Color {

// Color.lumo(_:): the same as makeColor(color).
inline DeclarativeUI::Color lumo(const LumoColor& color) { return makeColor(color); }

} // namespace Color

} // namespace LumoCore
