/*
 * Scrolls by moving the origin of the view's bounds, driven by drags, timed motions or direct
 * calls. A pan goes from touchDidBegin through handlePan to dragStep and endDrag, which may start
 * a deceleration; motionStep then reschedules itself on the main queue until the target is
 * reached. Offsets computed by drags and motions pass through writeOffset, which records the last
 * written value, so that absorbExternalShift can tell when something else has moved the content.
 * Delegate callbacks can re-enter this code at many points, so state is updated before them or
 * checked again after them.
 */
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/ScrollView/ScrollPhysics.hpp"
#include "Platform/UIKit/ScrollView/ScrollViewLayoutGuides.hpp"
#include "Platform/UIKit/ScrollView/ScrollViewPanGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {

namespace Physics = detail::ScrollPhysics;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;

// Paging and the return from past an edge settle faster than free deceleration.
constexpr double settlingRate = 0.99;
// Closer than this to its resting offset, a deceleration is over.
constexpr CGFloat restingDistance = 0.5;
// Closer than this, two offsets are the same one.
constexpr CGFloat snapDistance = 1e-6;

bool isFinite(CGPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

double seconds(Dispatch::DispatchTime from, Dispatch::DispatchTime to) {
    // Time that has not advanced counts as zero, which keeps the subtraction below from going
    // under.
    if (to <= from) return 0;
    return static_cast<double>(to.uptimeNanoseconds() - from.uptimeNanoseconds()) / 1e9;
}

double easeInOut(double progress) {
    // Two parabolas meet at the middle: a progress of 0.25 gives 0.125, 0.5 gives 0.5 and 0.75
    // gives 0.875.
    return progress < 0.5 ? 2 * progress * progress : 1 - std::pow(-2 * progress + 2, 2) / 2;
}

} // namespace

UIScrollView::UIScrollView() = default;

UIScrollView::UIScrollView(const CoreGraphics::CGRect& frame) : UIView(frame) {}

UIScrollView::~UIScrollView() = default;

void UIScrollView::setUp() {
    UIView::setUp();
    // shared_from_this needs an owning shared_ptr, which does not exist yet in a constructor, so
    // this work is done here.
    auto self = std::static_pointer_cast<UIScrollView>(shared_from_this());
    // The view owns the recognizer, which keeps only a weak pointer back.
    pan_ = make<detail::ScrollViewPanGestureRecognizer>(self);
    pan_->addTarget(self, &UIScrollView::handlePan);
    addGestureRecognizer(pan_);
    lastWrittenOffset_ = contentOffset();
}

// MARK: Content

std::shared_ptr<UILayoutGuide> UIScrollView::contentLayoutGuide() {
    if (!contentLayoutGuide_) {
        // Made on first request. From then on layoutSubviews overwrites the content size with this
        // guide's size, including a size set by hand.
        contentLayoutGuide_ = detail::ScrollViewContentLayoutGuide::make(std::static_pointer_cast<UIScrollView>(shared_from_this()));
    }
    return contentLayoutGuide_;
}

std::shared_ptr<UILayoutGuide> UIScrollView::frameLayoutGuide() {
    if (!frameLayoutGuide_) {
        frameLayoutGuide_ = detail::ScrollViewFrameLayoutGuide::make(std::static_pointer_cast<UIScrollView>(shared_from_this()));
    }
    return frameLayoutGuide_;
}

void UIScrollView::layoutSubviews() {
    UIView::layoutSubviews();
    if (contentLayoutGuide_) setContentSize(contentLayoutGuide_->layoutFrame().size);
}

void UIScrollView::setContentOffset(CGPoint offset) {
    if (!isFinite(offset)) return;
    // A direct jump ends an animated scroll but not a deceleration, which carries on from the new
    // place.
    if (motion_ == Motion::animation) stopMotion();
    absorbExternalShift();
    // If a drag stands at 100 and the offset is set to 300, the recorded value goes back to 100
    // after the write. The next absorbExternalShift then finds a difference of 200 and moves the
    // drag's reference points by it; without this the next step would undo the jump.
    const CGPoint before = lastWrittenOffset_;
    writeOffset(offset);
    // A drag or deceleration under way takes the jump as a shift on its next step.
    if (dragging_ || motion_ != Motion::none) lastWrittenOffset_ = before;
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    if (!isFinite(offset)) return;
    if (offset == contentOffset()) return;
    startMotion(Motion::animation, offset, contentOffsetAnimationDuration);
}

void UIScrollView::setContentSize(CoreGraphics::CGSize size) {
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return;
    contentSize_ = {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
}

void UIScrollView::setContentInset(const UIEdgeInsets& inset) { contentInset_ = inset; }

bool UIScrollView::scrollsHorizontally() const {
    const CGFloat width = bounds().size.width;
    // Uses the plain inset, not the adjusted one: adjustedContentInset asks this method which axes
    // scroll, so the two would call each other without end.
    return contentSize_.width + contentInset_.left + contentInset_.right > width || (bounces_ && alwaysBounceHorizontal_);
}

bool UIScrollView::scrollsVertically() const {
    const CGFloat height = bounds().size.height;
    return contentSize_.height + contentInset_.top + contentInset_.bottom > height || (bounces_ && alwaysBounceVertical_);
}

UIEdgeInsets UIScrollView::adjustedContentInset() const {
    UIEdgeInsets inset = contentInset_;
    const UIEdgeInsets safe = safeAreaInsets();
    // Safe area is added only along an axis that scrolls; on the other axis the content keeps its
    // own insets.
    if (scrollsHorizontally()) {
        inset.left += safe.left;
        inset.right += safe.right;
    }
    if (scrollsVertically()) {
        inset.top += safe.top;
        inset.bottom += safe.bottom;
    }
    return inset;
}

UIScrollView::Range UIScrollView::offsetRange() const {
    const UIEdgeInsets inset = adjustedContentInset();
    const CoreGraphics::CGSize size = bounds().size;
    // The top inset makes the smallest offset negative. Content 1000 high in a view 600 high, with
    // insets of 20 above and 30 below, ranges from -20 to 430. Content that fits has its maximum
    // raised to the minimum, leaving one resting offset.
    Range range{-inset.left, 0, -inset.top, 0};
    range.maxX = std::max(range.minX, contentSize_.width + inset.right - size.width);
    range.maxY = std::max(range.minY, contentSize_.height + inset.bottom - size.height);
    return range;
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
    const Range range = offsetRange();
    return {Physics::clamp(offset.x, range.minX, range.maxX), Physics::clamp(offset.y, range.minY, range.maxY)};
}

void UIScrollView::scrollRectToVisible(const CoreGraphics::CGRect& rect, bool animated) {
    const CoreGraphics::CGRect target = rect.standardized();
    if (target.isNull() || !isFinite(target.origin) || !std::isfinite(target.size.width) || !std::isfinite(target.size.height)) {
        return;
    }
    const UIEdgeInsets inset = adjustedContentInset();
    const CoreGraphics::CGRect visible = bounds();
    // Finds the smallest move along one axis. With 0 to 100 visible, a rectangle from 150 to 170
    // moves the offset by 70, just enough to bring in its far end. A rectangle at least as long as
    // the visible part is aligned by its start instead.
    const auto axis = [](CGFloat offset, CGFloat visibleMin, CGFloat visibleLength, CGFloat rectMin, CGFloat rectLength) {
        if (rectLength >= visibleLength || rectMin < visibleMin) return offset + (rectMin - visibleMin);
        if (rectMin + rectLength > visibleMin + visibleLength) return offset + (rectMin + rectLength - visibleMin - visibleLength);
        return offset;
    };
    const CGPoint current = contentOffset();
    // The insets cover part of the bounds, so only the area between them counts as visible.
    const CGFloat visibleWidth = std::max<CGFloat>(0, visible.size.width - inset.left - inset.right);
    const CGFloat visibleHeight = std::max<CGFloat>(0, visible.size.height - inset.top - inset.bottom);
    const CGPoint offset{axis(current.x, visible.origin.x + inset.left, visibleWidth, target.origin.x, target.size.width),
                         axis(current.y, visible.origin.y + inset.top, visibleHeight, target.origin.y, target.size.height)};
    setContentOffset(clampedOffset(offset), animated);
}

// MARK: Behaviour

bool UIScrollView::isScrollEnabled() const { return pan_ ? pan_->isEnabled() : true; }

void UIScrollView::setScrollEnabled(bool enabled) {
    if (pan_) pan_->setEnabled(enabled);
}

bool UIScrollView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    // The pan is refused when neither axis can scroll; other recognizers are left to the base
    // class.
    if (&recognizer == pan_.get()) return scrollsHorizontally() || scrollsVertically();
    return UIView::gestureRecognizerShouldBegin(recognizer);
}

// MARK: Dragging

void UIScrollView::touchDidBegin() {
    tracking_ = true;
    panBeganSinceTouchDown_ = false;
    // A finger on moving content stops it where it is.
    motionInterrupted_ = motion_ != Motion::none;
    if (motionInterrupted_) stopMotion();
}

void UIScrollView::touchDidEnd() {
    tracking_ = false;
    // Content settles here only if this touch stopped a motion and no pan came of it; after a pan,
    // endDrag has already chosen what follows.
    const bool resume = motionInterrupted_ && !panBeganSinceTouchDown_ && !dragging_;
    motionInterrupted_ = false;
    if (!resume) return;
    // Lifted without dragging: settle where a slow release would.
    const auto self = shared_from_this();
    absorbExternalShift();
    // Paging allows at most one page from the drag's start, so an old start would pull the content
    // back towards a page left long ago.
    dragStartOffset_ = contentOffset();
    // Without velocity this gives the nearest page when paging, and otherwise the current offset
    // brought into range, so content stopped inside the range stays put.
    const CGPoint target = restingOffset(contentOffset(), {0, 0});
    if (target == contentOffset()) return;
    startMotion(Motion::deceleration, target, settlingRate);
    if (const auto delegate = this->delegate()) delegate->scrollViewWillBeginDecelerating(*this);
}

void UIScrollView::handlePan(UIGestureRecognizer& recognizer) {
    // Keeps the view alive until the end of the method, even if a delegate callback drops the last
    // other reference.
    const auto self = shared_from_this();
    switch (recognizer.state()) {
    case UIGestureRecognizerState::began:
        panBeganSinceTouchDown_ = true;
        stopMotion();
        // Must come before dragging_ is set, so that an earlier shift only updates the recorded
        // offset and does not move the reference points of a previous drag.
        absorbExternalShift();
        dragging_ = true;
        dragStartOffset_ = contentOffset();
        dragRawOffset_ = contentOffset();
        if (const auto delegate = this->delegate()) delegate->scrollViewWillBeginDragging(*this);
        // Tested again because the drag may have been ended during the delegate's callback.
        if (dragging_) dragStep();
        break;
    case UIGestureRecognizerState::changed:
        if (dragging_) dragStep();
        break;
    case UIGestureRecognizerState::ended:
        if (dragging_) endDrag(false);
        break;
    case UIGestureRecognizerState::cancelled:
        if (dragging_) endDrag(true);
        break;
    case UIGestureRecognizerState::possible:
    case UIGestureRecognizerState::failed:
        break;
    }
}

void UIScrollView::dragStep() {
    absorbExternalShift();
    // The offset runs against the finger: a drag started at 100 with the finger 30 points up has a
    // translation of -30 and a raw offset of 130.
    const CGPoint translation = pan_->translation(this);
    if (!isFinite(translation)) return;
    // From the start rather than step by step, so that rounding does not add up.
    if (scrollsHorizontally()) dragRawOffset_.x = dragStartOffset_.x - translation.x;
    if (scrollsVertically()) dragRawOffset_.y = dragStartOffset_.y - translation.y;
    const Range range = offsetRange();
    const CoreGraphics::CGSize size = bounds().size;
    // The raw offset is kept apart from the displayed one. Feeding the rubber-banded value back in
    // would damp it again at each step, and the content would no longer follow the finger back.
    writeOffset({Physics::displayedOffset(dragRawOffset_.x, range.minX, range.maxX, size.width, bounces_),
                 Physics::displayedOffset(dragRawOffset_.y, range.minY, range.maxY, size.height, bounces_)});
}

CGPoint UIScrollView::restingOffset(CGPoint offset, CGPoint velocity) const {
    const Range range = offsetRange();
    if (pagingEnabled_) {
        const CoreGraphics::CGSize page = bounds().size;
        return {Physics::pagingTarget(offset.x, velocity.x, dragStartOffset_.x, page.width, range.minX, range.maxX),
                Physics::pagingTarget(offset.y, velocity.y, dragStartOffset_.y, page.height, range.minY, range.maxY)};
    }
    const double rate = decelerationRate_.rawValue;
    return {Physics::decelerationTarget(offset.x, velocity.x, rate, range.minX, range.maxX),
            Physics::decelerationTarget(offset.y, velocity.y, rate, range.minY, range.maxY)};
}

void UIScrollView::endDrag(bool cancelled) {
    absorbExternalShift();
    CGPoint velocity{0, 0};
    if (!cancelled) {
        // The content moves against the finger.
        const CGPoint finger = pan_->velocity(this);
        if (isFinite(finger)) {
            if (scrollsHorizontally()) velocity.x = -finger.x;
            if (scrollsVertically()) velocity.y = -finger.y;
        }
    }
    const CGPoint computed = restingOffset(contentOffset(), velocity);
    CGPoint target = computed;
    // The delegate gets the velocity in points per millisecond and may change the target through
    // the reference. The computed target is kept for the case that it leaves a value that is not
    // finite.
    if (const auto delegate = this->delegate()) {
        delegate->scrollViewWillEndDragging(*this, {velocity.x / 1000, velocity.y / 1000}, target);
    }
    absorbExternalShift();
    // A target changed by the delegate is brought into the range, so the motion cannot come to
    // rest past an edge.
    target = isFinite(target) ? clampedOffset(target) : computed;
    const CGPoint current = contentOffset();
    const bool willDecelerate = std::abs(target.x - current.x) > snapDistance || std::abs(target.y - current.y) > snapDistance;
    // A rounding error away from rest is at rest.
    if (!willDecelerate && target != current) {
        // Set directly rather than through writeOffset, so this tiny correction sends no
        // scrollViewDidScroll. The recorded offset is updated by hand, or the correction would
        // later look like an outside shift.
        setBounds({target, bounds().size});
        lastWrittenOffset_ = contentOffset();
    }
    if (const auto delegate = this->delegate()) delegate->scrollViewDidEndDragging(*this, willDecelerate);
    dragging_ = false;
    if (!willDecelerate) return;
    // Free deceleration from inside the range; paging and the return from past an edge settle.
    const bool free = !pagingEnabled_ && contentOffset() == clampedOffset(contentOffset());
    startMotion(Motion::deceleration, target, free ? decelerationRate_.rawValue : settlingRate);
    if (const auto delegate = this->delegate()) delegate->scrollViewWillBeginDecelerating(*this);
}

// MARK: Motion

void UIScrollView::writeOffset(CGPoint offset) {
    // Recorded even when the offset is unchanged and the method returns early.
    lastWrittenOffset_ = offset;
    CoreGraphics::CGRect rect = bounds();
    if (rect.origin == offset) return;
    rect.origin = offset;
    setBounds(rect);
    // Read back from the bounds before the delegate is told, so that an offset the delegate
    // changes in its callback is seen as a new shift.
    lastWrittenOffset_ = contentOffset();
    // Subclasses that tile their content (lists) place it for the new offset in layoutSubviews.
    setNeedsLayout();
    notifyDidScroll();
}

void UIScrollView::notifyDidScroll() {
    if (const auto delegate = this->delegate()) delegate->scrollViewDidScroll(*this);
}

// Carries a drag or motion along when the bounds origin was changed elsewhere. If 50 points are
// inserted above the content and the origin moves by 50, the start, raw and target offsets in use
// also move by 50, and scrolling goes on without a jump. Code that computes a new offset must call
// this first.
void UIScrollView::absorbExternalShift() {
    const CGPoint now = contentOffset();
    if (now == lastWrittenOffset_) return;
    const CGPoint delta{now.x - lastWrittenOffset_.x, now.y - lastWrittenOffset_.y};
    lastWrittenOffset_ = now;
    const auto shift = [&](CGPoint& point) {
        point.x += delta.x;
        point.y += delta.y;
    };
    if (dragging_) {
        shift(dragRawOffset_);
        shift(dragStartOffset_);
    }
    if (motion_ != Motion::none) {
        shift(motionStart_);
        shift(motionTarget_);
    }
}

// The parameter is a decay rate per millisecond for a deceleration and a duration in seconds for
// an animation. Shifts are absorbed before the new target is stored, since that target is already
// in current coordinates.
void UIScrollView::startMotion(Motion motion, CGPoint target, double parameter) {
    absorbExternalShift();
    motion_ = motion;
    ++motionGeneration_;
    motionStart_ = contentOffset();
    motionTarget_ = target;
    motionStartTime_ = Dispatch::DispatchTime::now();
    motionParameter_ = parameter;
    scheduleMotionStep();
}

void UIScrollView::stopMotion() {
    motion_ = Motion::none;
    // A step already queued is not withdrawn; it carries the old number, finds that it no longer
    // matches and does nothing.
    ++motionGeneration_;
}

void UIScrollView::scheduleMotionStep() {
    // The queued step must not keep the view alive; if the view is gone by then, the step does
    // nothing.
    std::weak_ptr<UIResponder> weak = weak_from_this();
    const uint64_t generation = motionGeneration_;
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + motionStepInterval, [weak, generation] {
        if (const auto self = std::static_pointer_cast<UIScrollView>(weak.lock())) self->motionStep(generation);
    });
}

void UIScrollView::motionStep(uint64_t generation) {
    if (generation != motionGeneration_ || motion_ == Motion::none) return;
    const auto self = shared_from_this();
    absorbExternalShift();
    // The offset comes from the total time since the start, not from a count of steps, so a late
    // step catches up instead of slowing the motion.
    const double elapsed = seconds(motionStartTime_, Dispatch::DispatchTime::now());
    CGPoint offset;
    bool done;
    if (motion_ == Motion::deceleration) {
        const double milliseconds = elapsed * 1000;
        offset = {Physics::decayedOffset(motionStart_.x, motionTarget_.x, motionParameter_, milliseconds),
                  Physics::decayedOffset(motionStart_.y, motionTarget_.y, motionParameter_, milliseconds)};
        // Exponential decay never quite arrives, hence the cut-off. At a rate of 0.99, a distance
        // of 200 points falls below half a point after about 600 milliseconds.
        done = std::abs(offset.x - motionTarget_.x) < restingDistance && std::abs(offset.y - motionTarget_.y) < restingDistance;
    } else {
        // A duration of zero counts as finished at the first step.
        const double progress = motionParameter_ > 0 ? std::min(1.0, elapsed / motionParameter_) : 1.0;
        const double eased = easeInOut(progress);
        offset = {motionStart_.x + (motionTarget_.x - motionStart_.x) * eased,
                  motionStart_.y + (motionTarget_.y - motionStart_.y) * eased};
        done = progress >= 1;
    }
    // The last step lands exactly on the target, without the remainder of the decay.
    if (done) offset = motionTarget_;
    const Motion motion = motion_;
    if (!done) {
        writeOffset(offset);
        // The delegate may have stopped or replaced the motion.
        if (generation == motionGeneration_) scheduleMotionStep();
        return;
    }
    writeOffset(offset);
    // The final write also calls the delegate, which may have stopped this motion or begun
    // another; then the end of this one is not reported.
    if (generation != motionGeneration_) return;
    // Cleared before the end callback, so that a motion the delegate starts there is not wiped out
    // afterwards; the kind was copied above to choose the callback.
    motion_ = Motion::none;
    ++motionGeneration_;
    if (const auto delegate = this->delegate()) {
        if (motion == Motion::deceleration) {
            delegate->scrollViewDidEndDecelerating(*this);
        } else {
            delegate->scrollViewDidEndScrollingAnimation(*this);
        }
    }
}

} // namespace UIKit
