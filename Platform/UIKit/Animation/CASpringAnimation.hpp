#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Animation/CABasicAnimation.hpp"

namespace UIKit {

// A basic animation that follows a spring, described by the view animation's two parameters:
// the damping ratio (1 settles without oscillating) and the initial velocity, in units of the
// whole change per second.
class CASpringAnimation : public CABasicAnimation {
public:
    CoreGraphics::CGFloat dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(CoreGraphics::CGFloat ratio) { dampingRatio_ = ratio; }
    CoreGraphics::CGFloat initialVelocity() const { return initialVelocity_; }
    void setInitialVelocity(CoreGraphics::CGFloat velocity) { initialVelocity_ = velocity; }

private:
    CoreGraphics::CGFloat dampingRatio_ = 1;
    CoreGraphics::CGFloat initialVelocity_ = 0;
};

} // namespace UIKit
