/*
 * Fits an aspect ratio into a rectangle by comparing the two shapes and shrinking one side.
 */
#include "Platform/UIKit/AVFoundation/AVMakeRect.hpp"

#include <cmath>

namespace AVFoundation {

CoreGraphics::CGRect AVMakeRect(CoreGraphics::CGSize aspectRatio, const CoreGraphics::CGRect& boundingRect) {
    if (boundingRect.isNull()) return CoreGraphics::CGRect::zero();
    const CoreGraphics::CGRect bounds = boundingRect.standardized();
    const double aw = aspectRatio.width, ah = aspectRatio.height;
    // Written as !(x > 0) so that NaN is caught too.
    if (!(aw > 0) || !(ah > 0) || !std::isfinite(aw) || !std::isfinite(ah)) {
        return {bounds.midX(), bounds.midY(), 0, 0};
    }
    // The limiting side takes the bounds' length exactly; the other follows the ratio.
    double width = bounds.size.width;
    double height = bounds.size.height;
    // Cross-multiplied to compare the ratios without dividing. For 16 by 9 in 100 by 100, 1600 >=
    // 900 keeps the width and gives a height of 56.25.
    if (aw * bounds.size.height >= ah * bounds.size.width) {
        height = bounds.size.width * ah / aw;
    } else {
        width = bounds.size.height * aw / ah;
    }
    return {bounds.midX() - width / 2, bounds.midY() - height / 2, width, height};
}

} // namespace AVFoundation
