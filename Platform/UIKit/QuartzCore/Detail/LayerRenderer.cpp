/*
 * Paints a layer tree with Cairo by recursion. The entry point reads the root's look and hands it
 * to renderLayer, which paints that layer and passes its sublayers through renderSublayer, which
 * sets up their coordinates and calls renderLayer again. A look is read before its layer is
 * painted and then passed along, so sorting, placing and painting a sublayer work from the same
 * values. The CGContext and its cairo_t are used side by side, so saves, restores and groups must
 * stay strictly nested.
 */
#include "Platform/UIKit/QuartzCore/Detail/LayerRenderer.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// The rectangle, its corners rounded by the radius (limited to half the shorter side).
void roundedRect(cairo_t* cr, const CGRect& rect, CGFloat radius) {
    cairo_new_path(cr);
    // A 100 by 40 rectangle with a radius of 30 gets 20, so that opposite corners meet but do not
    // overlap.
    const double r = std::clamp<double>(radius, 0, std::min(rect.size.width, rect.size.height) / 2);
    // Written as a negated test so that a NaN radius also ends up as a plain rectangle.
    if (!(r > 0)) {
        cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    const double x0 = rect.origin.x, y0 = rect.origin.y, x1 = rect.maxX(), y1 = rect.maxY();
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the one before with a straight line, so these four
    // corners, in this order, also draw the sides.
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

bool hasComponents(const CGColorRef& color) { return color && color->components().has_value(); }

// The gradient over the bounds, from its start to its end point (in the bounds' unit square), its
// colours at their locations or spread evenly; past either end the end colour goes on.
void fillGradient(cairo_t* cr, const LayerLook& look) {
    const std::vector<CGColorRef>& colors = *look.gradientColors;
    if (colors.empty()) return;
    const CGRect& b = look.bounds;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(
        b.origin.x + look.gradientStart.x * b.size.width, b.origin.y + look.gradientStart.y * b.size.height,
        b.origin.x + look.gradientEnd.x * b.size.width, b.origin.y + look.gradientEnd.y * b.size.height);
    // Locations count only when there is one per colour; otherwise they are ignored as a whole.
    const bool located = look.gradientLocations && look.gradientLocations->size() == colors.size();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Three colours without locations land at 0, 0.5 and 1. A single colour is handled apart,
        // since the division would be by zero.
        const double offset = located ? (*look.gradientLocations)[i]
                              : colors.size() == 1 ? 0
                                                   : static_cast<double>(i) / static_cast<double>(colors.size() - 1);
        static const std::array<CGFloat, 4> clear{0, 0, 0, 0};
        // A colour without components becomes a transparent stop instead of being skipped, so the
        // stops of the others stay as they are.
        const auto& c = hasComponents(colors[i]) ? *colors[i]->components() : clear;
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(offset, 0.0, 1.0), c[0], c[1], c[2], c[3]);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern after cairo_set_source, so this one can
    // go before the fill.
    cairo_pattern_destroy(pattern);
    cairo_new_path(cr);
    cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
    cairo_fill(cr);
}

void renderLayer(const CALayer& layer, const LayerLook& look, CGContext& context, LayerRenderer::Reader read);

// A sublayer in its superlayer's coordinates: its anchor point sits at its position, turned by
// its transform, and its bounds origin is what shows at its top-left corner.
void renderSublayer(const CALayer& sublayer, const LayerLook& look, CGContext& context, LayerRenderer::Reader read) {
    const CGRect& bounds = look.bounds;
    context.saveGState();
    // The last transformation set here is the first to act on a point. With bounds of 100 by 50 at
    // the origin, an anchor point of (0.5, 0.5), no transform and a position of (200, 100), the
    // corner (0, 0) first moves to (-50, -25) and then to (150, 75).
    context.translateBy(look.position.x, look.position.y);
    context.concatenate(look.transform);
    context.translateBy(-bounds.origin.x - look.anchorPoint.x * bounds.size.width,
                        -bounds.origin.y - look.anchorPoint.y * bounds.size.height);
    renderLayer(sublayer, look, context, read);
    context.restoreGState();
}

void renderLayer(const CALayer& layer, const LayerLook& look, CGContext& context, LayerRenderer::Reader read) {
    if (look.hidden || !(look.opacity > 0)) return;
    cairo_t* cr = context.cairo();
    const CGRect& bounds = look.bounds;
    const bool translucent = look.opacity < 1;
    context.saveGState();
    // The layer is painted at full strength into a group and faded once at the end. Fading each
    // part by itself would let the background show through the content above it.
    if (translucent) cairo_push_group(cr);

    if (hasComponents(look.backgroundColor)) {
        context.setFillColor(*look.backgroundColor);
        context.applyFill();
        roundedRect(cr, bounds, look.cornerRadius);
        cairo_fill(cr);
    }

    // This inner state confines the clip to the gradient, content and sublayers; it must be
    // restored before the border, which is drawn unclipped.
    context.saveGState();
    if (look.masksToBounds) {
        roundedRect(cr, bounds, look.cornerRadius);
        cairo_clip(cr);
    }
    if (look.gradientColors) fillGradient(cr, look);
    layer.draw(context);
    std::vector<std::pair<const CALayer*, LayerLook>> sublayers;
    sublayers.reserve(layer.sublayers().size());
    for (const auto& sublayer : layer.sublayers()) sublayers.emplace_back(sublayer.get(), read(*sublayer));
    // The sort must be stable, as sublayers with equal zPosition keep their order in the list.
    std::stable_sort(sublayers.begin(), sublayers.end(),
                     [](const auto& a, const auto& b) { return a.second.zPosition < b.second.zPosition; });
    for (const auto& [sublayer, sublook] : sublayers) renderSublayer(*sublayer, sublook, context, read);
    context.restoreGState();

    // The border lies inside the bounds, over everything else.
    const CGFloat width = look.borderWidth;
    if (width > 0 && hasComponents(look.borderColor)) {
        context.setFillColor(*look.borderColor);
        context.applyFill();
        // A corner radius of 10 with a border of 4 leaves 6 inside, which keeps the border equally
        // thick around the corner.
        const CGFloat inner = std::max<CGFloat>(0, look.cornerRadius - width);
        const CGRect inside{bounds.origin.x + width, bounds.origin.y + width, bounds.size.width - 2 * width,
                            bounds.size.height - 2 * width};
        roundedRect(cr, bounds, look.cornerRadius);
        // When the border is wide enough to leave no inside, as with a width of 5 on bounds 10
        // wide, the whole shape is filled.
        if (inside.size.width > 0 && inside.size.height > 0) {
            // roundedRect starts a new path, so both outlines are copied and then put together.
            cairo_path_t* outer = cairo_copy_path(cr);
            roundedRect(cr, inside, inner);
            cairo_path_t* hole = cairo_copy_path(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, outer);
            cairo_append_path(cr, hole);
            cairo_path_destroy(outer);
            cairo_path_destroy(hole);
            // Both outlines run in the same direction, so the winding rule would fill the hole
            // too; under even-odd the doubly enclosed inside stays empty.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        }
        cairo_fill(cr);
    }

    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, look.opacity);
    }
    context.restoreGState();
}

} // namespace

void LayerRenderer::render(const CALayer& layer, CGContext& context, Reader read) {
    // The root does not go through renderSublayer, so its position, anchor point and transform
    // have no effect here.
    renderLayer(layer, read(layer), context, read);
}

} // namespace UIKit::detail
