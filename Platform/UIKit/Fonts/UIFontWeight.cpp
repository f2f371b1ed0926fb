/*
 * Picks the font-file weight class by nearest distance on the raw weight scale.
 */
#include "Platform/UIKit/Fonts/UIFontWeight.hpp"

namespace UIKit {

int UIFontWeight::weightClass() const {
    constexpr UIFontWeight named[] = {ultraLight(), thin(), light(), regular(), medium(),
                                      semibold(), bold(), heavy(), black()};
    int best = 0;
    for (int i = 1; i < 9; ++i) {
        const CoreGraphics::CGFloat distance = rawValue - named[i].rawValue;
        const CoreGraphics::CGFloat bestDistance = rawValue - named[best].rawValue;
        // For 0.25, medium (0.0004) beats semibold (0.0025), giving index 4 and class 500; a tie
        // keeps the lighter weight.
        if (distance * distance < bestDistance * bestDistance) best = i;
    }
    return (best + 1) * 100;
}

} // namespace UIKit
