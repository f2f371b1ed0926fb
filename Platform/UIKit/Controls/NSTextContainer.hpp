#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <functional>
#include <utility>

namespace UIKit {

// The region a text view lays its text out in; only the padding at both ends of every line is
// modelled. Owned by its text view, which hears every change.
class NSTextContainer {
public:
    NSTextContainer() = default;
    NSTextContainer(const NSTextContainer&) = delete;
    NSTextContainer& operator=(const NSTextContainer&) = delete;

    // 5 points by default; a negative or non-finite padding counts as 0.
    CoreGraphics::CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(CoreGraphics::CGFloat padding);

    // For the owning text view.
    void setDidChange(std::function<void()> didChange) { didChange_ = std::move(didChange); }

private:
    CoreGraphics::CGFloat lineFragmentPadding_ = 5;
    std::function<void()> didChange_;
};

} // namespace UIKit
