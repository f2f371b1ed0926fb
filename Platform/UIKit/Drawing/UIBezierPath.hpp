#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/UIRectCorner.hpp"

#include <memory>
#include <vector>

namespace UIKit {

class CGContext;

// A path of straight lines and cubic curves in points, with the line width it is stroked with.
// fill(), stroke() and addClip() work on the current drawing context (UIGraphicsGetCurrentContext)
// with its fill and stroke colours, and do nothing without one. A class, shared by std::shared_ptr.
class UIBezierPath {
public:
    enum class ElementType : std::uint8_t { moveToPoint, addLineToPoint, addCurveToPoint, closeSubpath };
    struct Element {
        ElementType type;
        // The end point, then (for curves) the two control points.
        CoreGraphics::CGPoint points[3];
        friend bool operator==(const Element&, const Element&) = default;
    };

    // An empty path.
    static std::shared_ptr<UIBezierPath> make();
    // init(rect:): the rectangle, clockwise on screen from its top-left corner.
    static std::shared_ptr<UIBezierPath> make(const CoreGraphics::CGRect& rect);
    // init(roundedRect:cornerRadius:): every corner a quarter circle of that radius, clamped to
    // half the shorter side (0 or less gives the plain rectangle).
    static std::shared_ptr<UIBezierPath> makeRoundedRect(const CoreGraphics::CGRect& rect,
                                                         CoreGraphics::CGFloat cornerRadius);
    // init(roundedRect:byRoundingCorners:cornerRadii:): only the chosen corners rounded, each a
    // quarter ellipse of the radii (width horizontally, height vertically); radii that do not fit
    // in half the width and half the height shrink by one factor, keeping their proportion. The
    // other corners stay square.
    static std::shared_ptr<UIBezierPath> makeRoundedRect(const CoreGraphics::CGRect& rect, UIRectCorner corners,
                                                         CoreGraphics::CGSize cornerRadii);

    void moveTo(CoreGraphics::CGPoint point);
    // Each of these starts at the current point; with none, at the given point.
    void addLineTo(CoreGraphics::CGPoint point);
    void addCurveTo(CoreGraphics::CGPoint end, CoreGraphics::CGPoint controlPoint1,
                    CoreGraphics::CGPoint controlPoint2);
    void close();
    // Every point mapped by the transform (the line width is kept).
    void apply(const CoreGraphics::CGAffineTransform& transform);

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // The box around every point, control points included; null for an empty path.
    CoreGraphics::CGRect bounds() const;

    // 1 until set.
    CoreGraphics::CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CoreGraphics::CGFloat width) { lineWidth_ = width; }

    // Paints the inside (non-zero winding) with the context's fill colour.
    void fill() const;
    // Paints the outline, centred on the path, `lineWidth` wide, with the stroke colour.
    void stroke() const;
    // Intersects the context's clip with the inside; saveGState/restoreGState undo it.
    void addClip() const;

    // The same, into a given context.
    void fill(CGContext& context) const;
    void stroke(CGContext& context) const;
    void addClip(CGContext& context) const;

private:
    void addTo(CGContext& context) const;

    std::vector<Element> elements_;
    CoreGraphics::CGFloat lineWidth_ = 1;
};

} // namespace UIKit
