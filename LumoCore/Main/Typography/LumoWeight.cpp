/*
 * Maps each weight to its printable name and its UIKit weight; LumoTextStyle::description() builds
 * on the name.
 */
#include "LumoCore/Main/Typography/LumoWeight.hpp"

namespace LumoCore {

std::string_view LumoWeight::name() const {
    switch (value_) {
    case regular: return "regular";
    case medium: return "medium";
    case semibold: return "semibold";
    case bold: return "bold";
    }
    // Only a number cast to Case outside the four enumerators gets here; uikitValue() falls back
    // to regular in the same way.
    return "regular";
}

UIKit::UIFontWeight LumoWeight::uikitValue() const {
    switch (value_) {
    case regular: return UIKit::UIFontWeight::regular();
    case medium: return UIKit::UIFontWeight::medium();
    case semibold: return UIKit::UIFontWeight::semibold();
    case bold: return UIKit::UIFontWeight::bold();
    }
    return UIKit::UIFontWeight::regular();
}

} // namespace LumoCore
