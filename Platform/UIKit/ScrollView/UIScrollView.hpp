#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/UIKit/ScrollView/UIScrollViewDelegate.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <cstdint>
#include <memory>

namespace UIKit {

class UILayoutGuide;
class UIPanGestureRecognizer;

namespace detail {
class ScrollViewPanGestureRecognizer;
}

// A view whose bounds origin is the content offset: moving it shows another part of the
// content. Its own pan recognizer drags it; after a drag it decelerates (or settles on a page)
// in steps of about 1/60 s on the main queue's clock. Made with UIKit::make<UIScrollView>().
//
// setContentOffset tells the delegate (scrollViewDidScroll); writing the bounds directly does
// not. A write to the bounds during a drag or a deceleration shifts the drag and the resting
// offset with it, so content that a delegate re-bases under the finger keeps moving smoothly.
class UIScrollView : public UIView {
public:
    // The fraction of its velocity that free deceleration keeps each millisecond.
    struct DecelerationRate {
        double rawValue;
        static constexpr DecelerationRate normal() { return {0.998}; }
        static constexpr DecelerationRate fast() { return {0.99}; }
        friend constexpr bool operator==(DecelerationRate, DecelerationRate) = default;
    };

    // The length of an animated setContentOffset, and of the steps of every motion.
    static constexpr double contentOffsetAnimationDuration = 0.3;
    static constexpr double motionStepInterval = 1.0 / 60;

    UIScrollView();
    explicit UIScrollView(const CoreGraphics::CGRect& frame);
    ~UIScrollView() override;

    // MARK: Content

    CoreGraphics::CGPoint contentOffset() const { return bounds().origin; }
    // Non-finite offsets are ignored; an unchanged one tells nobody. Stops an animated scroll.
    void setContentOffset(CoreGraphics::CGPoint offset);
    // Animated: the offset moves over contentOffsetAnimationDuration, with a did-scroll per step,
    // and scrollViewDidEndScrollingAnimation at the end.
    void setContentOffset(CoreGraphics::CGPoint offset, bool animated);
    CoreGraphics::CGSize contentSize() const { return contentSize_; }
    void setContentSize(CoreGraphics::CGSize size);
    const UIEdgeInsets& contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& inset);
    // The content inset plus the safe-area insets on each axis the view scrolls along (the
    // platform's automatic adjustment for a scroll view that no controller manages).
    UIEdgeInsets adjustedContentInset() const;

    // The content guide's top-left corner is the content's origin; once asked for, its size as
    // the constraints solve it becomes the content size at each layout of the scroll view. The
    // frame guide is the visible area.
    std::shared_ptr<UILayoutGuide> contentLayoutGuide();
    std::shared_ptr<UILayoutGuide> frameLayoutGuide();

    // Scrolls as little as possible so that the rectangle (in content coordinates) is visible,
    // within the scrollable range; a rectangle larger than the visible area shows its top-left.
    void scrollRectToVisible(const CoreGraphics::CGRect& rect, bool animated);

    // MARK: Behaviour

    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalScrollIndicator_ = shows; }
    bool showsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalScrollIndicator_ = shows; }
    // Off turns the pan recognizer off (a drag under way is cancelled).
    bool isScrollEnabled() const;
    virtual void setScrollEnabled(bool enabled);
    DecelerationRate decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(DecelerationRate rate) { decelerationRate_ = rate; }

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // MARK: State

    // A finger is on the content (it may not have dragged yet).
    bool isTracking() const { return tracking_; }
    // From just before scrollViewWillBeginDragging until scrollViewDidEndDragging has returned.
    bool isDragging() const { return dragging_; }
    // From just before scrollViewWillBeginDecelerating until just before
    // scrollViewDidEndDecelerating.
    bool isDecelerating() const { return motion_ == Motion::deceleration; }
    // An animated setContentOffset or scrollRectToVisible is under way (not a platform member:
    // for tests that wait for it).
    bool isAnimatingContentOffset() const { return motion_ == Motion::animation; }

    const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

    // The pan begins only when the content can move along some axis.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    friend class detail::ScrollViewPanGestureRecognizer;

    enum class Motion : uint8_t { none, deceleration, animation };

    struct Range {
        CoreGraphics::CGFloat minX, maxX, minY, maxY;
    };

    Range offsetRange() const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    CoreGraphics::CGPoint clampedOffset(CoreGraphics::CGPoint offset) const;
    CoreGraphics::CGPoint restingOffset(CoreGraphics::CGPoint offset, CoreGraphics::CGPoint velocity) const;

    void handlePan(UIGestureRecognizer& recognizer);
    void dragStep();
    void endDrag(bool cancelled);
    void touchDidBegin();
    void touchDidEnd();

    // Writes the offset through the bounds and tells the delegate when it changed.
    void writeOffset(CoreGraphics::CGPoint offset);
    // Moves the drag and the motion along with a bounds write someone else made.
    void absorbExternalShift();
    void startMotion(Motion motion, CoreGraphics::CGPoint target, double parameter);
    void stopMotion();
    void scheduleMotionStep();
    void motionStep(uint64_t generation);
    void notifyDidScroll();

    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UILayoutGuide> contentLayoutGuide_;
    std::shared_ptr<UILayoutGuide> frameLayoutGuide_;
    std::weak_ptr<UIScrollViewDelegate> delegate_;
    CoreGraphics::CGSize contentSize_;
    UIEdgeInsets contentInset_;
    DecelerationRate decelerationRate_ = DecelerationRate::normal();

    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceHorizontal_ = false;
    bool alwaysBounceVertical_ = false;
    bool showsHorizontalScrollIndicator_ = true;
    bool showsVerticalScrollIndicator_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    bool panBeganSinceTouchDown_ = false;
    bool motionInterrupted_ = false;

    // The last offset this view wrote; anything else found there was written by someone else.
    CoreGraphics::CGPoint lastWrittenOffset_;
    // The drag: where it started and where it would be without edges.
    CoreGraphics::CGPoint dragStartOffset_;
    CoreGraphics::CGPoint dragRawOffset_;

    Motion motion_ = Motion::none;
    uint64_t motionGeneration_ = 0;
    CoreGraphics::CGPoint motionStart_;
    CoreGraphics::CGPoint motionTarget_;
    Dispatch::DispatchTime motionStartTime_;
    // The decay rate of a deceleration, or the duration of an animation.
    double motionParameter_ = 0;
};

} // namespace UIKit
