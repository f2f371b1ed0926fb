/*
 * Scales insets and sizes by sending each component through the same metrics with the same traits,
 * so a layout's spacing can follow the text size. Nothing is stored, so a caller has to ask again
 * when the traits change.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIFontMetrics+Scaling.hpp"

namespace TesselAppBase {

// The braces fill the members by position: top, leading, bottom, trailing. All have the same type,
// so a swapped pair would still compile.
UIKit::NSDirectionalEdgeInsets scaledInsets(const UIKit::UIFontMetrics& metrics, const UIKit::NSDirectionalEdgeInsets& insets,
                                            const std::optional<UIKit::UITraitCollection>& compatibleWith) {
    return {metrics.scaledValue(insets.top, compatibleWith), metrics.scaledValue(insets.leading, compatibleWith),
            metrics.scaledValue(insets.bottom, compatibleWith), metrics.scaledValue(insets.trailing, compatibleWith)};
}

UIKit::UIEdgeInsets scaledInsets(const UIKit::UIFontMetrics& metrics, const UIKit::UIEdgeInsets& insets,
                                 const std::optional<UIKit::UITraitCollection>& compatibleWith) {
    return {metrics.scaledValue(insets.top, compatibleWith), metrics.scaledValue(insets.left, compatibleWith),
            metrics.scaledValue(insets.bottom, compatibleWith), metrics.scaledValue(insets.right, compatibleWith)};
}

CoreGraphics::CGSize scaledSize(const UIKit::UIFontMetrics& metrics, CoreGraphics::CGSize size,
                                const std::optional<UIKit::UITraitCollection>& compatibleWith) {
    return {metrics.scaledValue(size.width, compatibleWith), metrics.scaledValue(size.height, compatibleWith)};
}

} // namespace TesselAppBase
