/*
 * Applies a whole text style in one chain: each call works on the previous result, and kerning and
 * colour are added here because Font::lumo returns only the font.
 */
#include "LumoCore/Main/Typography/Declarative/Text.hpp"

#include "LumoCore/Main/Color/Declarative/Color.hpp"
#include "LumoCore/Main/Typography/Declarative/Font.hpp"

namespace LumoCore {

DeclarativeUI::Text textStyle(const DeclarativeUI::Text& text, const LumoTextStyle& textStyle,
                              const std::optional<LumoColor>& foregroundColor) {
    return text.font(Font::lumo(textStyle))
        .kerning(textStyle.kerning())
        .foregroundColor(makeColor(foregroundColor.value_or(textStyle.preferredColor())));
}

} // namespace LumoCore
