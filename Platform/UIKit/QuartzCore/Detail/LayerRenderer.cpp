#include "Platform/UIKit/QuartzCore/Detail/LayerRenderer.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// The rectangle, its corners rounded by the radius (limited to half the shorter side).
void roundedRect(cairo_t* cr, const CGRect& rect, CGFloat radius) {
    cairo_new_path(cr);
    const double r = std::clamp<double>(radius, 0, std::min(rect.size.width, rect.size.height) / 2);
    if (!(r > 0)) {
        cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    const double x0 = rect.origin.x, y0 = rect.origin.y, x1 = rect.maxX(), y1 = rect.maxY();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

bool hasComponents(const CGColorRef& color) { return color && color->components().has_value(); }

void renderLayer(const CALayer& layer, CGContext& context);

// A sublayer in its superlayer's coordinates: its anchor point sits at its position, turned by
// its transform, and its bounds origin is what shows at its top-left corner.
void renderSublayer(const CALayer& sublayer, CGContext& context) {
    const CGRect bounds = sublayer.bounds();
    const CoreGraphics::CGPoint anchor = sublayer.anchorPoint();
    context.saveGState();
    context.translateBy(sublayer.position().x, sublayer.position().y);
    context.concatenate(sublayer.affineTransform());
    context.translateBy(-bounds.origin.x - anchor.x * bounds.size.width,
                        -bounds.origin.y - anchor.y * bounds.size.height);
    renderLayer(sublayer, context);
    context.restoreGState();
}

void renderLayer(const CALayer& layer, CGContext& context) {
    if (layer.isHidden() || !(layer.opacity() > 0)) return;
    cairo_t* cr = context.cairo();
    const CGRect bounds = layer.bounds();
    const bool translucent = layer.opacity() < 1;
    context.saveGState();
    if (translucent) cairo_push_group(cr);

    if (hasComponents(layer.backgroundColor())) {
        context.setFillColor(*layer.backgroundColor());
        context.applyFill();
        roundedRect(cr, bounds, layer.cornerRadius());
        cairo_fill(cr);
    }

    context.saveGState();
    if (layer.masksToBounds()) {
        roundedRect(cr, bounds, layer.cornerRadius());
        cairo_clip(cr);
    }
    layer.draw(context);
    std::vector<const CALayer*> sublayers;
    sublayers.reserve(layer.sublayers().size());
    for (const auto& sublayer : layer.sublayers()) sublayers.push_back(sublayer.get());
    std::stable_sort(sublayers.begin(), sublayers.end(),
                     [](const CALayer* a, const CALayer* b) { return a->zPosition() < b->zPosition(); });
    for (const CALayer* sublayer : sublayers) renderSublayer(*sublayer, context);
    context.restoreGState();

    // The border lies inside the bounds, over everything else.
    const CGFloat width = layer.borderWidth();
    if (width > 0 && hasComponents(layer.borderColor())) {
        context.setFillColor(*layer.borderColor());
        context.applyFill();
        const CGFloat inner = std::max<CGFloat>(0, layer.cornerRadius() - width);
        const CGRect inside{bounds.origin.x + width, bounds.origin.y + width, bounds.size.width - 2 * width,
                            bounds.size.height - 2 * width};
        roundedRect(cr, bounds, layer.cornerRadius());
        if (inside.size.width > 0 && inside.size.height > 0) {
            cairo_path_t* outer = cairo_copy_path(cr);
            roundedRect(cr, inside, inner);
            cairo_path_t* hole = cairo_copy_path(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, outer);
            cairo_append_path(cr, hole);
            cairo_path_destroy(outer);
            cairo_path_destroy(hole);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        }
        cairo_fill(cr);
    }

    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, layer.opacity());
    }
    context.restoreGState();
}

} // namespace

void LayerRenderer::render(const CALayer& layer, CGContext& context) { renderLayer(layer, context); }

} // namespace UIKit::detail
