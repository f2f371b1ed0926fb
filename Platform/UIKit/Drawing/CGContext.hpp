#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"

#include <memory>
#include <vector>

// Cairo's own declarations, so that this header needs no Cairo include path.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace UIKit {

class CGImage;
class UIColor;
class UIImage;

// A drawing context: a Cairo context over a bitmap, in points, with the origin at the top left
// and y growing downwards (UIKit's orientation). The context's transform already maps points to
// pixels, so code draws in points whatever the scale.
//
// Besides Cairo's own state it keeps UIKit's separate fill colour, stroke colour and line width;
// saveGState()/restoreGState() save and restore them with Cairo's state. Both colours start
// black, the line width at 1.
//
// A context belongs to the thread that draws with it. Made by the image-context functions of
// UIGraphics.hpp and by UIGraphicsImageRenderer; other code reaches it through
// UIGraphicsGetCurrentContext().
class CGContext {
public:
    // A context drawing into a new bitmap of `size` points at `scale` pixels per point (each pixel
    // dimension is the point dimension times the scale, rounded up). An opaque context has no
    // alpha channel and starts black; any other starts fully transparent. Null when the size is
    // empty, negative or not finite, when the scale is not positive, or when the bitmap cannot be
    // made (over 32767 pixels a side or 256 MiB).
    static std::unique_ptr<CGContext> makeBitmap(CoreGraphics::CGSize size, CoreGraphics::CGFloat scale,
                                                 bool opaque);

    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    // Inside UIKit: the Cairo context, for drawing that this class does not offer (text).
    cairo_t* cairo() const { return cairo_; }

    // The bitmap's size in points, its pixels per point, and whether it has no alpha channel.
    CoreGraphics::CGSize size() const { return size_; }
    CoreGraphics::CGFloat scale() const { return scale_; }
    bool isOpaque() const { return opaque_; }

    void saveGState();
    // Unbalanced restores are ignored.
    void restoreGState();

    // The transform from the current user space to the bitmap's point space (identity at start).
    CoreGraphics::CGAffineTransform userSpaceTransform() const;
    void translateBy(CoreGraphics::CGFloat x, CoreGraphics::CGFloat y);
    void scaleBy(CoreGraphics::CGFloat x, CoreGraphics::CGFloat y);
    // Clockwise on screen for a positive angle, in radians.
    void rotate(CoreGraphics::CGFloat angle);
    void concatenate(const CoreGraphics::CGAffineTransform& transform);

    // The colours that fills and strokes use. A dynamic UIColor is resolved with
    // UITraitCollection::current() now; a pattern colour tiles its image from the origin of the
    // user space at the time of drawing. A CGColor pattern (which has no components) draws
    // nothing.
    void setFillColor(const UIColor& color);
    void setFillColor(const CGColor& color);
    void setStrokeColor(const UIColor& color);
    void setStrokeColor(const CGColor& color);
    void setLineWidth(CoreGraphics::CGFloat width);
    CoreGraphics::CGFloat lineWidth() const;

    // Rectangle operations with the current colours (UIRectFill, CGContextStrokeRect, ...).
    void fill(const CoreGraphics::CGRect& rect);
    void stroke(const CoreGraphics::CGRect& rect);
    // Intersects the clip with the rectangle.
    void clip(const CoreGraphics::CGRect& rect);
    // Makes the rectangle fully transparent (black for an opaque context).
    void clear(const CoreGraphics::CGRect& rect);

    // Inside UIKit: makes the current fill or stroke colour Cairo's source.
    void applyFill();
    void applyStroke();

    // The bitmap so far, as an image at the context's scale (a snapshot: later drawing does not
    // change it).
    std::shared_ptr<const CGImage> makeImage() const;

private:
    struct State {
        cairo_pattern_t* fill = nullptr;
        cairo_pattern_t* stroke = nullptr;
        CoreGraphics::CGFloat lineWidth = 1;
    };

    CGContext(cairo_surface_t* surface, CoreGraphics::CGSize size, CoreGraphics::CGFloat scale, bool opaque);
    static cairo_pattern_t* patternFor(const UIColor& color);
    static cairo_pattern_t* patternFor(const CGColor& color);
    void setPattern(cairo_pattern_t*& slot, cairo_pattern_t* pattern);
    void applyPattern(cairo_pattern_t* pattern);

    cairo_surface_t* surface_;
    cairo_t* cairo_;
    CoreGraphics::CGSize size_;
    CoreGraphics::CGFloat scale_;
    bool opaque_;
    State state_;
    std::vector<State> saved_;
};

} // namespace UIKit
