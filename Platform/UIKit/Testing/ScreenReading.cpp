/*
 * Answers what a person would see in a window by walking views and layers instead of rendering
 * pixels. Two recursive walks do the main work: one gathers texts with the clip and opacity
 * inherited from above, the other composites background and gradient colours at a single point.
 * Both go back to front in z-order and multiply opacity on the way down. Geometry, opacity and
 * background colour are read through LayerPresentation, so a reading taken during an animation
 * gives its current point. Colours are worked out as doubles from 0 to 1 and turned into bytes
 * last.
 */
#include "Platform/UIKit/Testing/ScreenReading.hpp"

#include "Platform/UIKit/Animation/LayerPresentation.hpp"
#include "Platform/UIKit/Controls/Detail/TextFieldDisplayedText.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Controls/UITextView.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace UIKit::Testing {

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// Below this a view takes no touches and shows nothing, compared at the layer's precision.
constexpr float invisibleOpacity = 0.01f;

// What the screen shows of a layer or view: its presented values, an animation in flight at its
// current point.
float shownOpacity(const CALayer& layer) { return LayerPresentation(layer).opacity(); }
// The hidden flag is read from the layer itself, not through LayerPresentation.
bool shownHidden(const CALayer& layer) { return layer.isHidden(); }
CGRect shownFrameInWindow(const UIView& view) { return LayerPresentation(view.layer()).frameInWindow(); }
// From the window's coordinates into the view's, through where the view shows (a translation and
// a scale of its bounds, which is what transitions move views by).
CGPoint shownPointIn(const UIView& view, CGPoint windowPoint) {
    const CGRect shown = shownFrameInWindow(view);
    const CGRect bounds = LayerPresentation(view.layer()).bounds();
    // A view with bounds 100 wide shown 50 wide has a factor of 2, so a point 10 to the right of
    // its shown edge is 20 into its bounds. A size of zero uses 1, which avoids dividing by zero.
    const double sx = shown.size.width > 0 ? bounds.size.width / shown.size.width : 1;
    const double sy = shown.size.height > 0 ? bounds.size.height / shown.size.height : 1;
    return {bounds.origin.x + (windowPoint.x - shown.origin.x) * sx, bounds.origin.y + (windowPoint.y - shown.origin.y) * sy};
}
CGColorRef shownBackgroundColor(const CALayer& layer) { return LayerPresentation(layer).backgroundColor(); }
CGRect shownFrame(const CALayer& layer) { return LayerPresentation(layer).frame(); }
CGRect shownBounds(const CALayer& layer) { return LayerPresentation(layer).bounds(); }

std::uint8_t channel(double value) {
    // Values are clamped before rounding, so the cast cannot overflow: 0.5 becomes 128, and 1.2
    // becomes 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

ScreenColor fromComponents(const std::array<double, 4>& rgba) {
    return {channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3])};
}

std::optional<std::array<double, 4>> componentsOf(const CGColorRef& color) {
    // A missing colour and one without components both read as none, which callers treat as
    // nothing to paint or report.
    if (!color || !color->components()) return std::nullopt;
    const auto& c = *color->components();
    return std::array<double, 4>{c[0], c[1], c[2], c[3]};
}

// Sublayers in drawing order: by z-position, subview order among equals.
std::vector<std::shared_ptr<CALayer>> drawingOrder(const CALayer& layer) {
    auto sublayers = layer.sublayers();
    // The sort must be stable, since equal z-positions keep their list order; it works on a copy,
    // so the layer's own order is not disturbed.
    std::stable_sort(sublayers.begin(), sublayers.end(),
                     [](const auto& a, const auto& b) { return a->zPosition() < b->zPosition(); });
    return sublayers;
}

std::vector<std::shared_ptr<UIView>> drawingOrder(const UIView& view) {
    auto subviews = view.subviews();
    std::stable_sort(subviews.begin(), subviews.end(), [](const auto& a, const auto& b) {
        return a->layer().zPosition() < b->layer().zPosition();
    });
    return subviews;
}

std::optional<std::string> shownText(const UIView& view) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) return label->text();
    // A field is asked for the text it displays, which can differ from the text it holds.
    if (const auto* field = dynamic_cast<const UITextField*>(&view)) return detail::displayedText(*field);
    if (const auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->text();
    return std::nullopt;
}

// Back to front, as drawn.
void collectTexts(const UIView& view, const CGRect& clip, float opacity, std::vector<VisibleText>& found) {
    // Opacity multiplies down the tree: 0.1 inside 0.05 gives 0.005, under the limit, so the view
    // and its whole subtree are skipped.
    const float shown = opacity * shownOpacity(view.layer());
    if (shownHidden(view.layer()) || shown < invisibleOpacity) return;
    const CGRect frame = shownFrameInWindow(view);
    const CGRect onScreen = frame.intersection(clip);
    // An off-screen or textless view is not recorded, but the walk still goes into its subviews,
    // which may lie outside it and be visible.
    if (auto text = shownText(view); text && !text->empty() && !onScreen.isEmpty()) {
        // Getting a shared pointer from the view requires that it is already owned by one.
        found.push_back({std::move(*text), onScreen,
                         std::const_pointer_cast<UIView>(std::static_pointer_cast<const UIView>(view.shared_from_this()))});
    }
    // Only a clipping view narrows the area for its subviews; otherwise they keep the clip that
    // came from above.
    const CGRect inner = view.clipsToBounds() ? onScreen : clip;
    for (const auto& subview : drawingOrder(view)) collectTexts(*subview, inner, shown, found);
}

CGRect windowBounds(const UIWindow& window) {
    const CGRect bounds = window.bounds();
    // The rectangle starts at zero because it is compared with frames in window coordinates,
    // whatever the window's bounds origin.
    return {{0, 0}, bounds.size};
}

// Where the point falls along a gradient layer's axis, in 0...1.
double gradientPosition(const CAGradientLayer& layer, CGPoint local) {
    const CGRect bounds = shownBounds(layer);
    if (bounds.size.width <= 0 || bounds.size.height <= 0) return 0;
    // Start and end points are in the unit square, so the point is scaled to it as well.
    const CGPoint unit{(local.x - bounds.origin.x) / bounds.size.width, (local.y - bounds.origin.y) / bounds.size.height};
    const CGPoint start = layer.startPoint();
    const CGPoint end = layer.endPoint();
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = dx * dx + dy * dy;
    if (length == 0) return 0;
    // Projects the point on the axis and divides by the squared length, giving a fraction of the
    // way. For an axis from (0, 0) to (0, 1) and a height of 120, a point 30 down gives 0.25.
    // Points before the start or past the end clamp to 0 or 1.
    return std::clamp(((unit.x - start.x) * dx + (unit.y - start.y) * dy) / length, 0.0, 1.0);
}

std::optional<std::array<double, 4>> gradientColor(const CAGradientLayer& layer, CGPoint local) {
    if (!layer.colors() || layer.colors()->empty()) return std::nullopt;
    const auto& colors = *layer.colors();
    std::vector<double> stops;
    // Locations count only when there is one for each colour; otherwise the stops are spread
    // evenly, so three colours get 0, 0.5 and 1. A single colour gets 0, which avoids dividing by
    // zero.
    if (layer.locations() && layer.locations()->size() == colors.size()) {
        stops = *layer.locations();
    } else {
        for (std::size_t i = 0; i < colors.size(); ++i) {
            stops.push_back(colors.size() == 1 ? 0 : static_cast<double>(i) / static_cast<double>(colors.size() - 1));
        }
    }
    const double t = gradientPosition(layer, local);
    // Finds the first stop at or after t. With stops 0, 0.5 and 1 and t = 0.75 it is index 2, and
    // the mix below is half of colour 1 and half of colour 2.
    std::size_t upper = 0;
    while (upper < stops.size() && stops[upper] < t) ++upper;
    // A colour without components counts as transparent black, so the indexes of colours and stops
    // still match.
    const auto at = [&](std::size_t i) { return componentsOf(colors[i]).value_or(std::array<double, 4>{0, 0, 0, 0}); };
    if (upper == 0) return at(0);
    // Past the last stop, its colour goes on unchanged.
    if (upper == stops.size()) return at(stops.size() - 1);
    const double span = stops[upper] - stops[upper - 1];
    const double f = span > 0 ? (t - stops[upper - 1]) / span : 1;
    const auto a = at(upper - 1);
    const auto b = at(upper);
    std::array<double, 4> mixed{};
    for (std::size_t i = 0; i < 4; ++i) mixed[i] = a[i] + (b[i] - a[i]) * f;
    return mixed;
}

// Premultiplied colour, composited source over destination.
struct Paint {
    std::array<double, 3> rgb{0, 0, 0};
    double alpha = 0;

    // Takes a colour that is not premultiplied and lays it on top. White at opacity 0.5 over
    // opaque black leaves rgb 0.5 and alpha 1. Since each call covers what came before, callers
    // must paint back to front.
    void over(const std::array<double, 4>& straight, double opacity) {
        const double a = straight[3] * opacity;
        for (std::size_t i = 0; i < 3; ++i) rgb[i] = straight[i] * a + rgb[i] * (1 - a);
        alpha = a + alpha * (1 - a);
    }
};

// The point comes in the window's coordinates and in the superlayer's.
void paintAt(const CALayer& layer, CGPoint windowPoint, CGPoint superPoint, float opacity, Paint& paint) {
    const float shown = opacity * shownOpacity(layer);
    if (shownHidden(layer) || shown <= 0) return;
    // View layers are placed as their views are; a standalone layer by its frame.
    CGPoint local;
    if (const UIView* view = layer.delegateView()) {
        local = shownPointIn(*view, windowPoint);
    } else {
        const CGRect frame = shownFrame(layer);
        const CGRect bounds = shownBounds(layer);
        // A frame at (10, 20) and a point at (15, 30) in the superlayer give (5, 10), moved on by
        // the bounds origin.
        local = {superPoint.x - frame.origin.x + bounds.origin.x, superPoint.y - frame.origin.y + bounds.origin.y};
    }
    const bool inside = shownBounds(layer).contains(local);
    if (inside) {
        if (auto color = componentsOf(shownBackgroundColor(layer))) paint.over(*color, shown);
        if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer)) {
            if (auto color = gradientColor(*gradient, local)) paint.over(*color, shown);
        }
    } else if (layer.masksToBounds()) {
        // A masking layer hides its sublayers outside its bounds; without a mask they may still
        // reach the point, so the walk goes on.
        return;
    }
    for (const auto& sublayer : drawingOrder(layer)) {
        // The point local to this layer is the superlayer's point for its sublayers.
        paintAt(*sublayer, windowPoint, local, shown, paint);
    }
}

} // namespace

std::vector<VisibleText> visibleTexts(const UIWindow& window) {
    std::vector<VisibleText> found;
    collectTexts(window, windowBounds(window), 1, found);
    // Texts were gathered back to front, so reversing puts the front-most first, and
    // findVisibleText() returns the front one of several equal texts.
    std::reverse(found.begin(), found.end());
    return found;
}

std::optional<VisibleText> findVisibleText(const UIWindow& window, std::string_view text) {
    for (auto& shown : visibleTexts(window)) {
        if (shown.text == text) return std::move(shown);
    }
    return std::nullopt;
}

std::optional<CGRect> visibleFrame(const UIView& view) {
    const auto window = view.window();
    if (!window) return std::nullopt;
    CGRect onScreen = shownFrameInWindow(view).intersection(windowBounds(*window));
    for (const UIView* cursor = &view; cursor && cursor != window.get();) {
        if (shownHidden(cursor->layer())) return std::nullopt;
        const auto superview = cursor->superview();
        cursor = superview.get();
        // The view's own clipping does not cut its own frame, and the window's edges were already
        // applied above, so only the ancestors between them count.
        if (cursor && cursor != window.get() && cursor->clipsToBounds()) {
            onScreen = onScreen.intersection(shownFrameInWindow(*cursor));
        }
    }
    float opacity = 1;
    // This walk goes on through the window, so a faded window makes its views fade too.
    for (const UIView* cursor = &view; cursor; cursor = cursor->superview().get()) {
        opacity *= shownOpacity(cursor->layer());
    }
    if (opacity < invisibleOpacity || onScreen.isEmpty()) return std::nullopt;
    return onScreen;
}

std::shared_ptr<UIView> viewAt(UIWindow& window, CGPoint point) { return window.hitTest(point, nullptr); }

ScreenColor screenColor(const UIColorRef& color, const UITraitCollection& traits) {
    if (!color) return {};
    // The colour is resolved against the traits first, since a dynamic colour may differ between
    // light and dark.
    return fromComponents(componentsOf(color->resolvedColor(traits)->cgColor()).value_or(std::array<double, 4>{}));
}

std::optional<ScreenColor> renderedBackgroundColor(const UIView& view) {
    const auto components = componentsOf(shownBackgroundColor(view.layer()));
    if (!components) return std::nullopt;
    return fromComponents(*components);
}

// Gives the single colour an image is drawn in, and none when its solid pixels differ or there are
// none.
std::optional<ScreenColor> renderedImageColor(const UIImageView& imageView) {
    const UIImageRef& image = imageView.displayedImage();
    if (!image || !image->cgImage()) return std::nullopt;
    const UIColorRef tint = imageView.renderedTintColor();
    // A plain value rather than an optional: GCC's -O3 takes the optional's payload for unset here.
    const ScreenColor tinted = tint ? screenColor(tint, imageView.traitCollection()) : ScreenColor{};
    const CGImage& bitmap = *image->cgImage();
    std::optional<ScreenColor> found;
    for (std::size_t y = 0; y < bitmap.height(); ++y) {
        for (std::size_t x = 0; x < bitmap.width(); ++x) {
            const CGImage::Pixel pixel = bitmap.pixel(x, y);
            // Pixels less than about half opaque, such as soft edges, are left out, as they would
            // spoil the comparison.
            if (pixel.alpha < 128) continue;
            // A tint replaces each pixel's own colour, so a tinted image cannot fail the
            // comparison below.
            const ScreenColor color = tint ? tinted : ScreenColor{pixel.red, pixel.green, pixel.blue, 255};
            if (found && !(*found == color)) return std::nullopt;
            found = color;
        }
    }
    return found;
}

ScreenColor colorAt(const UIWindow& window, CGPoint point) {
    Paint paint;
    if (!windowBounds(window).contains(point)) return {};
    // The walk starts with the same point in both roles and full opacity.
    paintAt(window.layer(), point, point, 1, paint);
    // Nothing was painted, and returning here also keeps the division below from dividing by zero.
    if (paint.alpha <= 0) return {};
    // Undoes the premultiplication: rgb 0.25 at alpha 0.5 is reported as 0.5 with alpha 0.5.
    return fromComponents({paint.rgb[0] / paint.alpha, paint.rgb[1] / paint.alpha, paint.rgb[2] / paint.alpha, paint.alpha});
}

} // namespace UIKit::Testing
