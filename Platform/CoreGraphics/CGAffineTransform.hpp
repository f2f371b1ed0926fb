#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

namespace CoreGraphics {

// The 3x3 matrix [a b 0; c d 0; tx ty 1] acting on row vectors: a point (x, y) becomes
// (a x + c y + tx, b x + d y + ty).
struct CGAffineTransform {
    CGFloat a = 1;
    CGFloat b = 0;
    CGFloat c = 0;
    CGFloat d = 1;
    CGFloat tx = 0;
    CGFloat ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static constexpr CGAffineTransform makeTranslation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform makeScale(CGFloat x, CGFloat y) { return {x, 0, 0, y, 0, 0}; }
    // Counter-clockwise in a y-up space (clockwise on a y-down screen), in radians.
    static CGAffineTransform makeRotation(CGFloat angle);

    constexpr bool isIdentity() const { return *this == identity(); }

    // This transform, then the other one.
    constexpr CGAffineTransform concatenating(const CGAffineTransform& t) const {
        return {a * t.a + b * t.c,         a * t.b + b * t.d,         c * t.a + d * t.c,
                c * t.b + d * t.d,         tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // The translation, scale or rotation first, then this transform.
    constexpr CGAffineTransform translatedBy(CGFloat x, CGFloat y) const {
        return makeTranslation(x, y).concatenating(*this);
    }
    constexpr CGAffineTransform scaledBy(CGFloat x, CGFloat y) const { return makeScale(x, y).concatenating(*this); }
    CGAffineTransform rotated(CGFloat angle) const { return makeRotation(angle).concatenating(*this); }
    // The inverse; a transform that cannot be inverted is returned unchanged.
    constexpr CGAffineTransform inverted() const {
        CGFloat determinant = a * d - b * c;
        if (determinant == 0) return *this;
        return {d / determinant,
                -b / determinant,
                -c / determinant,
                a / determinant,
                (c * ty - d * tx) / determinant,
                (b * tx - a * ty) / determinant};
    }

    friend constexpr bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};

constexpr CGPoint CGPoint::applying(const CGAffineTransform& t) const {
    return {t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty};
}

constexpr CGSize CGSize::applying(const CGAffineTransform& t) const {
    return {t.a * width + t.c * height, t.b * width + t.d * height};
}

constexpr CGRect CGRect::applying(const CGAffineTransform& t) const {
    if (isNull()) return null();
    const CGRect rect = standardized();
    const CGPoint corners[4] = {
        CGPoint{rect.minX(), rect.minY()}.applying(t),
        CGPoint{rect.maxX(), rect.minY()}.applying(t),
        CGPoint{rect.minX(), rect.maxY()}.applying(t),
        CGPoint{rect.maxX(), rect.maxY()}.applying(t),
    };
    CGFloat left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const CGPoint& corner : corners) {
        left = corner.x < left ? corner.x : left;
        right = corner.x > right ? corner.x : right;
        top = corner.y < top ? corner.y : top;
        bottom = corner.y > bottom ? corner.y : bottom;
    }
    return {left, top, right - left, bottom - top};
}

} // namespace CoreGraphics
