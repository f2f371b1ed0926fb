/*
 * Turns a corner style into a radius for a given rectangle; any value but pill yields 8.
 */
#include "LumoCore/Main/Components/LumoButton/CornerStyle.hpp"

namespace LumoCore::LumoButtonTypes {

CoreGraphics::CGFloat CornerStyle::value(const CoreGraphics::CGRect& rect) const {
    switch (value_) {
    case pill:
        return rect.midY();
    case default_:
        break;
    }
    return 8;
}

} // namespace LumoCore::LumoButtonTypes
