#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include <cstdint>

namespace UIKit {

// A discrete gesture: the required number of taps, each made with the required number of
// fingers. It fails when a finger moves too far, when too many fingers come down, or when the
// next tap of a multi-tap does not come within maximumIntervalBetweenTaps on Dispatch::Clock.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    // The longest wait between two taps of a multi-tap, and the farthest a finger may move, as
    // the platform.
    static constexpr double maximumIntervalBetweenTaps = 0.35;
    static constexpr double allowableMovement = 10;

    int64_t numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(int64_t taps) { numberOfTapsRequired_ = taps < 1 ? 1 : taps; }
    int64_t numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int64_t touches) { numberOfTouchesRequired_ = touches < 1 ? 1 : touches; }

    bool recognizesSingleTap() const override { return numberOfTapsRequired_ == 1 && numberOfTouchesRequired_ == 1; }
    bool awaitsFurtherTouches() const override;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void reset() override;

private:
    void failUnlessNextTapComes();

    int64_t numberOfTapsRequired_ = 1;
    int64_t numberOfTouchesRequired_ = 1;
    int64_t taps_ = 0;
    int64_t fingersDown_ = 0;
    int64_t fingersInTap_ = 0;
    // Bumped whenever a pending wait for the next tap must not fire any more.
    uint64_t waitGeneration_ = 0;
    CoreGraphics::CGPoint tapStartInWindow_;
};

} // namespace UIKit
