/*
 * Corrects the padding before comparing it, so setting -3 over 0 notifies nobody, and stores it
 * before the callback runs.
 */
#include "Platform/UIKit/Controls/NSTextContainer.hpp"

#include <cmath>

namespace UIKit {

void NSTextContainer::setLineFragmentPadding(CoreGraphics::CGFloat padding) {
    if (!std::isfinite(padding) || padding < 0) padding = 0;
    if (padding == lineFragmentPadding_) return;
    lineFragmentPadding_ = padding;
    if (didChange_) didChange_();
}

} // namespace UIKit
