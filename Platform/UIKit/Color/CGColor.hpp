#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <array>
#include <memory>
#include <optional>

namespace UIKit {

class CGColor;
using CGColorRef = std::shared_ptr<const CGColor>;

// A colour for drawing: sRGB red, green, blue and alpha, or a pattern (which has no components).
// An object with identity, shared by std::shared_ptr; equal() compares the colours themselves.
class CGColor {
public:
    static CGColorRef make(CoreGraphics::CGFloat red, CoreGraphics::CGFloat green, CoreGraphics::CGFloat blue,
                           CoreGraphics::CGFloat alpha);

    // Red, green, blue and alpha; absent for a pattern.
    const std::optional<std::array<CoreGraphics::CGFloat, 4>>& components() const { return components_; }
    CoreGraphics::CGFloat alpha() const { return alpha_; }
    bool isPattern() const { return !components_.has_value(); }

    // CGColorEqualToColor: the same components (two patterns only when they are the same object).
    static bool equal(const CGColor& a, const CGColor& b);

    // Only make() and UIColor build one.
    class Key {
        Key() = default;
        friend class CGColor;
        friend class UIColor;
    };
    CGColor(Key, std::optional<std::array<CoreGraphics::CGFloat, 4>> components, CoreGraphics::CGFloat alpha)
        : components_(components), alpha_(alpha) {}
    CGColor(const CGColor&) = delete;
    CGColor& operator=(const CGColor&) = delete;

private:
    std::optional<std::array<CoreGraphics::CGFloat, 4>> components_;
    CoreGraphics::CGFloat alpha_;
};

} // namespace UIKit
