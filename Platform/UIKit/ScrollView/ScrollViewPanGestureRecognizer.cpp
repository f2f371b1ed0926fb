/*
 * Brackets a whole touch sequence for the scroll view: the first finger down is reported once,
 * before the pan handles it, and reset reports the end only if a beginning was reported.
 */
#include "Platform/UIKit/ScrollView/ScrollViewPanGestureRecognizer.hpp"

#include "Platform/UIKit/ScrollView/UIScrollView.hpp"

namespace UIKit::detail {

void ScrollViewPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (!touchReported_) {
        touchReported_ = true;
        if (const auto scrollView = scrollView_.lock()) scrollView->touchDidBegin();
    }
    UIPanGestureRecognizer::touchesBegan(touches, event);
}

void ScrollViewPanGestureRecognizer::reset() {
    UIPanGestureRecognizer::reset();
    if (!touchReported_) return;
    touchReported_ = false;
    if (const auto scrollView = scrollView_.lock()) scrollView->touchDidEnd();
}

} // namespace UIKit::detail
