#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include <cstdint>

namespace UIKit {

// A continuous gesture: began once the fingers have stayed down for minimumPressDuration on
// Dispatch::Clock without moving more than allowableMovement; changed as they move; ended when
// they lift. Lifting or moving too far before that fails it.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds < 0 ? 0 : seconds; }
    CoreGraphics::CGFloat allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(CoreGraphics::CGFloat points) { allowableMovement_ = points; }
    int64_t numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int64_t touches) { numberOfTouchesRequired_ = touches < 1 ? 1 : touches; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void reset() override;

private:
    void pressDurationDidPass(uint64_t generation);

    double minimumPressDuration_ = 0.5;
    CoreGraphics::CGFloat allowableMovement_ = 10;
    int64_t numberOfTouchesRequired_ = 1;
    uint64_t generation_ = 0;
    CoreGraphics::CGPoint startInWindow_;
};

} // namespace UIKit
