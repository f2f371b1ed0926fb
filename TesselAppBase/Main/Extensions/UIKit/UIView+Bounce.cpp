/*
 * Plays a two-step scale animation on a view, out to the given factor and back to normal size.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIView+Bounce.hpp"

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <utility>

namespace TesselAppBase::UIView {

void bounce(const std::shared_ptr<UIKit::UIView>& view, double scale, double duration,
            std::function<void(bool finished)> completion) {
    if (!view) return;
    // Read once up front, so both keyframes set the same point.
    const CoreGraphics::CGPoint center = view->center();
    UIKit::UIView::animateKeyframes(
        duration, 0, UIKit::UIViewKeyframeAnimationOptions::calculationModeCubicPaced(),
        [view, scale, center] {
            // Start and length are fractions of the whole duration, not seconds. The blocks hold
            // the view by shared pointer, which keeps it alive while they exist.
            UIKit::UIView::addKeyframe(0, 0.5, [view, scale, center] {
                view->setTransform(CoreGraphics::CGAffineTransform::makeScale(scale, scale));
                view->setCenter(center);
            });
            UIKit::UIView::addKeyframe(0.5, 0.5, [view, center] {
                // Ends at the identity, not at any transform the view had before.
                view->setTransform(CoreGraphics::CGAffineTransform::identity());
                view->setCenter(center);
            });
        },
        std::move(completion));
}

} // namespace TesselAppBase::UIView
