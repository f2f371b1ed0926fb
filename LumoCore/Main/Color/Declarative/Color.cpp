/*
 * Makes a declarative colour by passing the token through makeUIColor() first.
 */
#include "LumoCore/Main/Color/Declarative/Color.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"

namespace LumoCore {

DeclarativeUI::Color makeColor(const LumoColor& color) { return DeclarativeUI::Color(makeUIColor(color)); }

} // namespace LumoCore
