#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"

namespace UIKit {

class UIScrollView;

// Hears a scroll view move; held weakly. Every callback does nothing by default.
//
// A drag goes: scrollViewWillBeginDragging, scrollViewDidScroll per step,
// scrollViewWillEndDragging (velocity in points per millisecond of content offset, and the
// resting offset, which the delegate may change), scrollViewDidEndDragging(willDecelerate); when
// it decelerates: scrollViewWillBeginDecelerating, scrollViewDidScroll per step,
// scrollViewDidEndDecelerating. An animated setContentOffset or scrollRectToVisible ends with
// scrollViewDidEndScrollingAnimation.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewWillEndDragging(UIScrollView& scrollView, CoreGraphics::CGPoint velocity,
                                           CoreGraphics::CGPoint& targetContentOffset) {
        (void)scrollView;
        (void)velocity;
        (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
        (void)scrollView;
        (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDecelerating(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) { (void)scrollView; }
};

} // namespace UIKit
