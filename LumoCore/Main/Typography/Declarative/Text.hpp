#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/DeclarativeUI/Text.hpp"

#include <optional>

namespace LumoCore {

// textStyle(_:foregroundColor:) on a text view: the text with the style's font (Font::lumo), its
// kerning, and the declarative colour of the given token or else the style's preferred colour.
DeclarativeUI::Text textStyle(const DeclarativeUI::Text& text, const LumoTextStyle& textStyle,
                              const std::optional<LumoColor>& foregroundColor);

} // namespace LumoCore
