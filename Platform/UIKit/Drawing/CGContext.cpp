/*
 * Draws rectangles into a Cairo bitmap in point coordinates and hands the result out as a CGImage.
 * Colours become Cairo patterns when they are set, and wait in the current state until a fill or
 * stroke makes one of them Cairo's source. Each State owns one reference to each of its two
 * patterns, so saving, restoring, replacing and destroying must keep those counts balanced.
 * Cairo's own save stack and the saved states here grow and shrink together.
 */
#include "Platform/UIKit/Drawing/CGContext.hpp"

#include "Platform/UIKit/Drawing/Detail/CairoImageSurface.hpp"
#include "Platform/UIKit/Drawing/Detail/ImageLimits.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;

// A pixel side from a point side: rounded up, forgiving the last bits of binary fractions
// (10.1 points at scale 3 is 30.3 pixels, 31; 10 points at 3 stays 30).
double pixelSide(CGFloat points, CGFloat scale) { return std::ceil(points * scale - 1e-6); }

// Components are clamped to 0...1 and NaN counts as 0, so 1.7 becomes 1. The caller owns the new
// pattern.
cairo_pattern_t* solid(const std::array<CGFloat, 4>& rgba) {
    auto unit = [](CGFloat value) { return std::isnan(value) ? 0.0 : std::clamp<CGFloat>(value, 0, 1); };
    return cairo_pattern_create_rgba(unit(rgba[0]), unit(rgba[1]), unit(rgba[2]), unit(rgba[3]));
}

// Cairo takes the fields in the order xx, yx, xy, yy, x0, y0, which matches a, b, c, d, tx, ty one
// for one.
cairo_matrix_t toCairo(const CoreGraphics::CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

} // namespace

std::unique_ptr<CGContext> CGContext::makeBitmap(CoreGraphics::CGSize size, CGFloat scale, bool opaque) {
    if (!std::isfinite(scale) || !(scale > 0) || !std::isfinite(size.width) || !std::isfinite(size.height) ||
        !(size.width > 0) || !(size.height > 0)) {
        return nullptr;
    }
    const double width = pixelSide(size.width, scale);
    const double height = pixelSide(size.height, scale);
    // The sides are compared as doubles before any cast, since converting an oversized double to
    // an integer is undefined. A tiny side can still round to no pixels: 1e-7 points at scale 1
    // gives 0 and is refused.
    if (width < 1 || height < 1 || width > double(detail::ImageLimits::maximumSide) ||
        height > double(detail::ImageLimits::maximumSide) ||
        !detail::ImageLimits::allows(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                          static_cast<int>(width), static_cast<int>(height));
    // Cairo reports failure through an error surface rather than a null pointer, and that surface
    // is released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The context takes over the surface reference, so it is not destroyed here. The constructor
    // is private, which rules out std::make_unique.
    return std::unique_ptr<CGContext>(new CGContext(surface, size, scale, opaque));
}

// cairo_create takes its own reference to the surface; the one passed in stays with surface_, and
// the destructor releases both.
CGContext::CGContext(cairo_surface_t* surface, CoreGraphics::CGSize size, CGFloat scale, bool opaque)
    : surface_(surface), cairo_(cairo_create(surface)), size_(size), scale_(scale), opaque_(opaque) {
    cairo_scale(cairo_, scale, scale);
    state_.fill = cairo_pattern_create_rgba(0, 0, 0, 1);
    // Both slots start with the same black pattern, and the second reference lets each slot
    // release its own.
    state_.stroke = cairo_pattern_reference(state_.fill);
}

CGContext::~CGContext() {
    // Saves that were never restored still hold pattern references.
    for (State& state : saved_) {
        cairo_pattern_destroy(state.fill);
        cairo_pattern_destroy(state.stroke);
    }
    cairo_pattern_destroy(state_.fill);
    cairo_pattern_destroy(state_.stroke);
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

void CGContext::saveGState() {
    cairo_save(cairo_);
    // The saved copy gets its own references, so setting a new colour afterwards cannot free the
    // patterns it will restore.
    saved_.push_back({cairo_pattern_reference(state_.fill), cairo_pattern_reference(state_.stroke), state_.lineWidth});
}

void CGContext::restoreGState() {
    // An unmatched cairo_restore would put the Cairo context into a lasting error state.
    if (saved_.empty()) return;
    cairo_restore(cairo_);
    cairo_pattern_destroy(state_.fill);
    cairo_pattern_destroy(state_.stroke);
    // The saved references move into state_. State has no destructor, so popping the entry
    // releases nothing.
    state_ = saved_.back();
    saved_.pop_back();
}

CoreGraphics::CGAffineTransform CGContext::userSpaceTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cairo_, &m);
    // Dividing by the scale takes out the points-to-pixels step set in the constructor. At scale
    // 3, after translating by 10 points, x0 is 30 and the result is 10, while xx is 3 and gives 1.
    return {m.xx / scale_, m.yx / scale_, m.xy / scale_, m.yy / scale_, m.x0 / scale_, m.y0 / scale_};
}

void CGContext::translateBy(CGFloat x, CGFloat y) { cairo_translate(cairo_, x, y); }

void CGContext::scaleBy(CGFloat x, CGFloat y) {
    // Cairo refuses a singular matrix by putting the context in error for good; drawing through a
    // zero scale shows nothing anyway, so a tiny scale stands in for it.
    constexpr CGFloat tiny = 1e-12;
    cairo_scale(cairo_, x == 0 ? tiny : x, y == 0 ? tiny : y);
}

void CGContext::rotate(CGFloat angle) { cairo_rotate(cairo_, angle); }

void CGContext::concatenate(const CoreGraphics::CGAffineTransform& transform) {
    // A zero determinant, such as a=2, b=4, c=1, d=2, would put Cairo in error, so the transform
    // is left as it was.
    if (transform.a * transform.d - transform.b * transform.c == 0) return;
    const cairo_matrix_t m = toCairo(transform);
    // The new transform acts on points before the one already in force, so later calls nest inside
    // earlier ones.
    cairo_transform(cairo_, &m);
}

cairo_pattern_t* CGContext::patternFor(const CGColor& color) {
    if (!color.components()) return cairo_pattern_create_rgba(0, 0, 0, 0);
    return solid(*color.components());
}

// Returns a pattern reference that the caller owns. A pattern colour without a usable image, or a
// colour without a CGColor, becomes a fully transparent pattern and so draws nothing.
cairo_pattern_t* CGContext::patternFor(const UIColor& color) {
    if (color.isDynamic()) return patternFor(*color.resolvedColor(UITraitCollection::current()));
    if (color.isPattern()) {
        const std::shared_ptr<const UIImage>& image = color.patternImage();
        cairo_surface_t* surface = image ? detail::CairoImageSurface::wrapping(image->cgImage()) : nullptr;
        if (!surface) return cairo_pattern_create_rgba(0, 0, 0, 0);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
        // The pattern holds its own reference to the surface, which in turn keeps the image's
        // pixels alive.
        cairo_surface_destroy(surface);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        // Pattern space is the image's pixels: one point of user space is `scale` of them.
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, image->scale(), image->scale());
        cairo_pattern_set_matrix(pattern, &m);
        return pattern;
    }
    CGColorRef cg = color.cgColor();
    return cg ? patternFor(*cg) : cairo_pattern_create_rgba(0, 0, 0, 0);
}

// Takes ownership of the pattern and releases the one it replaces; the slot must already hold a
// valid pattern.
void CGContext::setPattern(cairo_pattern_t*& slot, cairo_pattern_t* pattern) {
    cairo_pattern_destroy(slot);
    slot = pattern;
}

void CGContext::setFillColor(const UIColor& color) { setPattern(state_.fill, patternFor(color)); }
void CGContext::setFillColor(const CGColor& color) { setPattern(state_.fill, patternFor(color)); }
void CGContext::setStrokeColor(const UIColor& color) { setPattern(state_.stroke, patternFor(color)); }
void CGContext::setStrokeColor(const CGColor& color) { setPattern(state_.stroke, patternFor(color)); }

// Negative, infinite and NaN widths are stored as 0, which makes stroke() draw nothing.
void CGContext::setLineWidth(CGFloat width) { state_.lineWidth = std::isfinite(width) && width > 0 ? width : 0; }
CGFloat CGContext::lineWidth() const { return state_.lineWidth; }

void CGContext::applyPattern(cairo_pattern_t* pattern) {
    // Cairo locks a pattern to the user space in force when it becomes the source, which anchors a
    // pattern colour at the moment of drawing.
    cairo_set_source(cairo_, pattern);
}

void CGContext::applyFill() { applyPattern(state_.fill); }

void CGContext::applyStroke() {
    applyPattern(state_.stroke);
    // Cairo's own line width is refreshed only here, so code stroking through cairo() must call
    // applyStroke() after setLineWidth().
    cairo_set_line_width(cairo_, state_.lineWidth);
}

void CGContext::fill(const CoreGraphics::CGRect& rect) {
    if (rect.isNull()) return;
    // Negative sizes are turned round first: origin (10, 10) with size (-4, -4) becomes origin (6,
    // 6) with size (4, 4).
    const CoreGraphics::CGRect r = rect.standardized();
    applyFill();
    // Drops any path left over from drawing done directly through cairo(), which would otherwise
    // be filled as well.
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_fill(cairo_);
}

void CGContext::stroke(const CoreGraphics::CGRect& rect) {
    if (rect.isNull() || state_.lineWidth == 0) return;
    const CoreGraphics::CGRect r = rect.standardized();
    applyStroke();
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_stroke(cairo_);
}

void CGContext::clip(const CoreGraphics::CGRect& rect) {
    cairo_new_path(cairo_);
    if (!rect.isNull()) {
        const CoreGraphics::CGRect r = rect.standardized();
        cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    }
    // An empty path clips everything away, as a null rectangle should.
    cairo_clip(cairo_);
}

void CGContext::clear(const CoreGraphics::CGRect& rect) {
    if (rect.isNull()) return;
    const CoreGraphics::CGRect r = rect.standardized();
    // The save and restore keep the CLEAR operator from affecting later drawing. The state's
    // colours are not touched, so saveGState() is not needed.
    cairo_save(cairo_);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

std::shared_ptr<const CGImage> CGContext::makeImage() const {
    return detail::CairoImageSurface::copy(surface_, opaque_);
}

} // namespace UIKit
