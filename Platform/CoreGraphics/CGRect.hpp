#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

#include <limits>

namespace CoreGraphics {

struct CGAffineTransform;

// An origin and a size. A negative width or height is allowed: the readers below work on the
// standardized rectangle. The null rectangle (origin at infinity) is what an empty intersection
// gives; it contains nothing and is the neutral element of union.
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint origin_, CGSize size_) : origin(origin_), size(size_) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) : origin{x, y}, size{width, height} {}

    static constexpr CGRect zero() { return {}; }
    static constexpr CGRect null() {
        constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
        return {infinity, infinity, 0, 0};
    }

    constexpr bool isNull() const {
        constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
        return origin.x == infinity || origin.y == infinity;
    }
    // Null, or no area (a zero width or height).
    constexpr bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

    // The same area with a non-negative width and height.
    constexpr CGRect standardized() const {
        if (isNull()) return null();
        CGRect rect = *this;
        if (rect.size.width < 0) {
            rect.origin.x += rect.size.width;
            rect.size.width = -rect.size.width;
        }
        if (rect.size.height < 0) {
            rect.origin.y += rect.size.height;
            rect.size.height = -rect.size.height;
        }
        return rect;
    }

    constexpr CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    constexpr CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    constexpr CGFloat minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    constexpr CGFloat maxX() const { return size.width < 0 ? origin.x : origin.x + size.width; }
    constexpr CGFloat midX() const { return origin.x + size.width / 2; }
    constexpr CGFloat minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    constexpr CGFloat maxY() const { return size.height < 0 ? origin.y : origin.y + size.height; }
    constexpr CGFloat midY() const { return origin.y + size.height / 2; }

    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    constexpr bool contains(CGPoint point) const {
        return !isNull() && point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    // The other rectangle lies wholly inside this one (edges may touch); false when either is null.
    constexpr bool contains(const CGRect& other) const {
        return !isNull() && !other.isNull() && other.minX() >= minX() && other.maxX() <= maxX() &&
               other.minY() >= minY() && other.maxY() <= maxY();
    }

    // Moves every edge inwards by dx and dy (outwards for negative values); null when the result
    // would have a negative width or height.
    constexpr CGRect insetBy(CGFloat dx, CGFloat dy) const {
        if (isNull()) return null();
        CGRect rect = standardized();
        rect.origin.x += dx;
        rect.origin.y += dy;
        rect.size.width -= 2 * dx;
        rect.size.height -= 2 * dy;
        if (rect.size.width < 0 || rect.size.height < 0) return null();
        return rect;
    }
    constexpr CGRect offsetBy(CGFloat dx, CGFloat dy) const {
        if (isNull()) return null();
        CGRect rect = standardized();
        rect.origin.x += dx;
        rect.origin.y += dy;
        return rect;
    }
    // The smallest rectangle with whole-number edges that holds this one.
    CGRect integral() const;

    // The smallest rectangle that holds both; a null rectangle gives the other.
    constexpr CGRect union_(const CGRect& other) const {
        if (isNull()) return other.standardized();
        if (other.isNull()) return standardized();
        CGFloat left = minX() < other.minX() ? minX() : other.minX();
        CGFloat top = minY() < other.minY() ? minY() : other.minY();
        CGFloat right = maxX() > other.maxX() ? maxX() : other.maxX();
        CGFloat bottom = maxY() > other.maxY() ? maxY() : other.maxY();
        return {left, top, right - left, bottom - top};
    }
    // The common area; null when the two do not meet. Rectangles that only share an edge give a
    // rectangle of zero width or height.
    constexpr CGRect intersection(const CGRect& other) const {
        if (isNull() || other.isNull()) return null();
        CGFloat left = minX() > other.minX() ? minX() : other.minX();
        CGFloat top = minY() > other.minY() ? minY() : other.minY();
        CGFloat right = maxX() < other.maxX() ? maxX() : other.maxX();
        CGFloat bottom = maxY() < other.maxY() ? maxY() : other.maxY();
        if (right < left || bottom < top) return null();
        return {left, top, right - left, bottom - top};
    }
    // The two share some area (touching edges do not count).
    constexpr bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

    // The bounding box of the transformed corners. Defined in CGAffineTransform.hpp.
    constexpr CGRect applying(const CGAffineTransform& transform) const;

    // Equal as areas: the standardized rectangles are equal.
    friend constexpr bool operator==(const CGRect& a, const CGRect& b) {
        CGRect x = a.standardized();
        CGRect y = b.standardized();
        return x.origin == y.origin && x.size == y.size;
    }
};

} // namespace CoreGraphics
