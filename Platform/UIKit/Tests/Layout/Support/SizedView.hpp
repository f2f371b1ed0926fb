#pragma once

#include "Platform/UIKit/View/UIView.hpp"

#include <cmath>

namespace UIKit::Testing {

// A view with a settable intrinsic size, as text or an image would report.
class SizedView : public UIView {
public:
    explicit SizedView(CoreGraphics::CGSize size = {noIntrinsicMetric, noIntrinsicMetric}) : size_(size) {}

    CoreGraphics::CGSize intrinsicContentSize() const override { return size_; }
    void setIntrinsicSize(CoreGraphics::CGSize size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    CoreGraphics::CGSize size_;
};

// Text that wraps: one line of `textWidth` points is `lineHeight` high; in a narrower view the
// text takes as many lines as it needs. The intrinsic size follows the current width.
class WrappingTextView : public UIView {
public:
    WrappingTextView(CoreGraphics::CGFloat textWidth, CoreGraphics::CGFloat lineHeight)
        : textWidth_(textWidth), lineHeight_(lineHeight) {}

    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override {
        if (!(size.width > 0) || size.width >= textWidth_) return {textWidth_, lineHeight_};
        return {size.width, lineHeight_ * std::ceil(textWidth_ / size.width)};
    }
    CoreGraphics::CGSize intrinsicContentSize() const override {
        const CoreGraphics::CGFloat width = bounds().size.width;
        return {textWidth_, sizeThatFits({width, 0}).height};
    }

private:
    CoreGraphics::CGFloat textWidth_;
    CoreGraphics::CGFloat lineHeight_;
};

} // namespace UIKit::Testing
