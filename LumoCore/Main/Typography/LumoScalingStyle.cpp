/*
 * Translates a scaling style into the UIKit text style that uikitValue() returns, one case to one
 * constant.
 */
#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"

namespace LumoCore {

UIKit::UIFontTextStyle LumoScalingStyle::uikitValue() const {
    using Style = UIKit::UIFontTextStyle;
    switch (value_) {
    case largeTitle: return Style::largeTitle;
    case title1: return Style::title1;
    case title2: return Style::title2;
    case title3: return Style::title3;
    case headline: return Style::headline;
    case subheadline: return Style::subheadline;
    case body: return Style::body;
    case callout: return Style::callout;
    case footnote: return Style::footnote;
    case caption1: return Style::caption1;
    case caption2: return Style::caption2;
    }
    // No enumerator gets here; a number cast to Case that matches none of the eleven falls back to
    // body.
    return Style::body;
}

} // namespace LumoCore
