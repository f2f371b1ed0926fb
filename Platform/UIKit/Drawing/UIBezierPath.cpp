/*
 * Keeps a path as a list of elements and replays it into Cairo when it is painted or used as a
 * clip. The factories build their shapes with the same moveTo, addLineTo, addCurveTo and close
 * that callers use. Filling, stroking and clipping go through addTo, which replaces the path the
 * context held, and end in a Cairo call that consumes the new one. The overloads without a context
 * look up the current one and forward to those that take it.
 */
#include "Platform/UIKit/Drawing/UIBezierPath.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;

// Control-point distance, as a fraction of the radius, of the cubic closest to a quarter circle.
constexpr CGFloat kappa = 0.5522847498307936;

// Negative, infinite and NaN values all become 0, which the code below takes as no rounding or no
// line.
CGFloat nonNegative(CGFloat value) { return std::isfinite(value) && value > 0 ? value : 0; }

} // namespace

std::shared_ptr<UIBezierPath> UIBezierPath::make() { return std::make_shared<UIBezierPath>(); }

std::shared_ptr<UIBezierPath> UIBezierPath::make(const CoreGraphics::CGRect& rect) {
    // With zero radii no corner is rounded, so this leaves four straight sides.
    return makeRoundedRect(rect, UIRectCorner(), {0, 0});
}

std::shared_ptr<UIBezierPath> UIBezierPath::makeRoundedRect(const CoreGraphics::CGRect& rect, CGFloat cornerRadius) {
    return makeRoundedRect(rect, UIRectCorner::allCorners(), {cornerRadius, cornerRadius});
}

std::shared_ptr<UIBezierPath> UIBezierPath::makeRoundedRect(const CoreGraphics::CGRect& rect, UIRectCorner corners,
                                                            CoreGraphics::CGSize cornerRadii) {
    auto path = make();
    // A null rectangle has no position or edges to draw, so the path stays empty.
    if (rect.isNull()) return path;
    const CoreGraphics::CGRect r = rect.standardized();
    // Radii too large for the rectangle shrink together, so a circular corner stays circular.
    CGFloat rx = nonNegative(cornerRadii.width);
    CGFloat ry = nonNegative(cornerRadii.height);
    // The largest factor up to 1 at which both radii fit. For a 100 by 40 rectangle with radii 30
    // and 30 it is min(1, 50/30, 20/30) = 2/3, giving 20 and 20. A zero radius counts as 1 here,
    // which avoids dividing by it.
    const CGFloat fit = std::min({CGFloat{1}, rx > 0 ? r.size.width / 2 / rx : 1, ry > 0 ? r.size.height / 2 / ry : 1});
    rx *= fit;
    ry *= fit;
    // A corner needs both radii; if either is 0, every corner stays square.
    const bool round = rx > 0 && ry > 0;
    auto radius = [&](UIRectCorner corner) { return round && corners.contains(corner); };
    const CGFloat left = r.minX(), right = r.maxX(), top = r.minY(), bottom = r.maxY();
    const CGFloat kx = rx * kappa, ky = ry * kappa;

    // Clockwise on screen from the top edge's left end.
    const bool topLeft = radius(UIRectCorner::topLeft());
    const bool topRight = radius(UIRectCorner::topRight());
    const bool bottomRight = radius(UIRectCorner::bottomRight());
    const bool bottomLeft = radius(UIRectCorner::bottomLeft());
    // Starts just past the top-left corner, so that corner's curve, if there is one, comes last
    // and ends at this same point.
    path->moveTo({topLeft ? left + rx : left, top});
    path->addLineTo({topRight ? right - rx : right, top});
    // Each control point lies on an edge, kappa times the radius from its end of the curve. With
    // radius 10 the curve starts at right - 10 and its first control point is at about right -
    // 4.48.
    if (topRight) path->addCurveTo({right, top + ry}, {right - rx + kx, top}, {right, top + ry - ky});
    path->addLineTo({right, bottomRight ? bottom - ry : bottom});
    if (bottomRight) path->addCurveTo({right - rx, bottom}, {right, bottom - ry + ky}, {right - rx + kx, bottom});
    path->addLineTo({bottomLeft ? left + rx : left, bottom});
    if (bottomLeft) path->addCurveTo({left, bottom - ry}, {left + rx - kx, bottom}, {left, bottom - ry + ky});
    // Only a rounded corner needs the left edge drawn here; for a square one, close() draws it
    // back to the start.
    if (topLeft) {
        path->addLineTo({left, top + ry});
        path->addCurveTo({left + rx, top}, {left, top + ry - ky}, {left + rx - kx, top});
    }
    path->close();
    return path;
}

void UIBezierPath::moveTo(CGPoint point) { elements_.push_back({ElementType::moveToPoint, {point, {}, {}}}); }

void UIBezierPath::addLineTo(CGPoint point) {
    // With elements present the line is appended even after a close; Cairo then continues from the
    // start of the closed subpath.
    if (elements_.empty()) return moveTo(point);
    elements_.push_back({ElementType::addLineToPoint, {point, {}, {}}});
}

void UIBezierPath::addCurveTo(CGPoint end, CGPoint controlPoint1, CGPoint controlPoint2) {
    // Without a current point there is no curve to draw: only the end point is kept, and the
    // control points are dropped.
    if (elements_.empty()) return moveTo(end);
    elements_.push_back({ElementType::addCurveToPoint, {end, controlPoint1, controlPoint2}});
}

void UIBezierPath::close() {
    // Closing an empty path or closing twice in a row adds nothing.
    if (elements_.empty() || elements_.back().type == ElementType::closeSubpath) return;
    elements_.push_back({ElementType::closeSubpath, {}});
}

void UIBezierPath::apply(const CoreGraphics::CGAffineTransform& transform) {
    for (Element& element : elements_) {
        // Only the points the element uses are mapped. Moving the unused ones would make a
        // translated line compare unequal to the same line built in place, since == looks at all
        // three.
        const int count = element.type == ElementType::addCurveToPoint ? 3
                          : element.type == ElementType::closeSubpath  ? 0
                                                                       : 1;
        for (int i = 0; i < count; ++i) element.points[i] = element.points[i].applying(transform);
    }
}

CoreGraphics::CGRect UIBezierPath::bounds() const {
    bool any = false;
    CGFloat minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto add = [&](CGPoint p) {
        // The first point sets the box by itself; starting from the zeros above would pull the
        // origin into every result.
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    };
    for (const Element& element : elements_) {
        switch (element.type) {
        case ElementType::addCurveToPoint:
            // Control points can make the box larger than the curve: from (0, 0) to (10, 0) with
            // both controls at y = 10 the curve rises to 7.5, but the box is 10 high.
            add(element.points[1]);
            add(element.points[2]);
            [[fallthrough]];
        case ElementType::moveToPoint:
        case ElementType::addLineToPoint:
            add(element.points[0]);
            break;
        case ElementType::closeSubpath:
            break;
        }
    }
    if (!any) return CoreGraphics::CGRect::null();
    return {minX, minY, maxX - minX, maxY - minY};
}

void UIBezierPath::addTo(CGContext& context) const {
    cairo_t* cr = context.cairo();
    // Drops any path left in the context, which would otherwise be painted along with this one.
    // The points added next are mapped by the matrix in force now.
    cairo_new_path(cr);
    for (const Element& element : elements_) {
        const CGPoint* p = element.points;
        switch (element.type) {
        case ElementType::moveToPoint:
            cairo_move_to(cr, p[0].x, p[0].y);
            break;
        case ElementType::addLineToPoint:
            cairo_line_to(cr, p[0].x, p[0].y);
            break;
        case ElementType::addCurveToPoint:
            // The end point is stored first but Cairo takes it last.
            cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[0].x, p[0].y);
            break;
        case ElementType::closeSubpath:
            cairo_close_path(cr);
            break;
        }
    }
}

void UIBezierPath::fill(CGContext& context) const {
    addTo(context);
    context.applyFill();
    // The rule is part of Cairo's state and stays as last set, so it is set for each fill.
    cairo_set_fill_rule(context.cairo(), CAIRO_FILL_RULE_WINDING);
    cairo_fill(context.cairo());
}

void UIBezierPath::stroke(CGContext& context) const {
    const CGFloat width = nonNegative(lineWidth_);
    // Returns before addTo, so a line without width leaves the context's path as it was.
    if (width == 0) return;
    addTo(context);
    context.applyStroke();
    // Cairo measures the width in user space, so the matrix in force at the stroke scales it.
    cairo_set_line_width(context.cairo(), width);
    cairo_stroke(context.cairo());
}

void UIBezierPath::addClip(CGContext& context) const {
    addTo(context);
    // cairo_clip uses the fill rule too, so the clipped area matches what fill would paint.
    cairo_set_fill_rule(context.cairo(), CAIRO_FILL_RULE_WINDING);
    cairo_clip(context.cairo());
}

void UIBezierPath::fill() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) fill(*context);
}

void UIBezierPath::stroke() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) stroke(*context);
}

void UIBezierPath::addClip() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) addClip(*context);
}

} // namespace UIKit
