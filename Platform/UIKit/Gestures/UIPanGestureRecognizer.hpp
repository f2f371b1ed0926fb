#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include <cstdint>
#include <limits>

namespace UIKit {

// A continuous gesture: began once the fingers have moved more than minimumTranslationToBegin
// from where they came down, changed on each move, ended when the last finger lifts.
// The translation counts from touch down (the movement before began included), so content that
// follows it stays under the finger. The velocity comes from the touches' timestamps.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr CoreGraphics::CGFloat minimumTranslationToBegin = 10;

    int64_t minimumNumberOfTouches() const { return minimumNumberOfTouches_; }
    void setMinimumNumberOfTouches(int64_t touches) { minimumNumberOfTouches_ = touches < 1 ? 1 : touches; }
    int64_t maximumNumberOfTouches() const { return maximumNumberOfTouches_; }
    void setMaximumNumberOfTouches(int64_t touches) { maximumNumberOfTouches_ = touches; }

    // The movement since touch down (or since the last setTranslation) in the view's
    // coordinates (the window's for none).
    CoreGraphics::CGPoint translation(const UIView* view) const;
    CoreGraphics::CGPoint translation(const std::shared_ptr<UIView>& view) const { return translation(view.get()); }
    void setTranslation(CoreGraphics::CGPoint translation, const UIView* view);
    void setTranslation(CoreGraphics::CGPoint translation, const std::shared_ptr<UIView>& view) {
        setTranslation(translation, view.get());
    }
    // Points per second in the view's coordinates, from the last two touch samples that are
    // apart in time.
    CoreGraphics::CGPoint velocity(const UIView* view) const;
    CoreGraphics::CGPoint velocity(const std::shared_ptr<UIView>& view) const { return velocity(view.get()); }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void reset() override;

private:
    void sample(const UITouchSet& touches);
    CoreGraphics::CGPoint vectorIn(const UIView* view, CoreGraphics::CGPoint windowVector) const;

    int64_t minimumNumberOfTouches_ = 1;
    int64_t maximumNumberOfTouches_ = std::numeric_limits<int64_t>::max();
    CoreGraphics::CGPoint startInWindow_;
    CoreGraphics::CGPoint currentInWindow_;
    CoreGraphics::CGPoint velocityInWindow_;
    double lastTimestamp_ = 0;
    bool hasSample_ = false;
};

} // namespace UIKit
