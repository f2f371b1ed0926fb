/*
 * Works out what a layer shows right now from its model values and the animations that run on it.
 * LayerPresentation::value() is the core: it reads the model value, finds the running animation of
 * the key, lets progress() turn the clock or an interactive driver into a fraction, and hands that
 * to interpolate() or keyframeValue(). The typed accessors unpack its result, and frameInWindow()
 * and visibleOpacity() apply them to layer after layer up the superlayer chain. Nothing is cached,
 * so two calls may read different moments.
 */
#include "Platform/UIKit/Animation/LayerPresentation.hpp"

#include "Platform/UIKit/Animation/CABasicAnimation.hpp"
#include "Platform/UIKit/Animation/CAKeyframeAnimation.hpp"
#include "Platform/UIKit/Animation/CASpringAnimation.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationDriver.hpp"
#include "Platform/UIKit/Animation/Detail/LayerValues.hpp"
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace UIKit {

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

double lerp(double a, double b, double t) { return a + (b - a) * t; }
CGPoint lerp(CGPoint a, CGPoint b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
CGSize lerp(CGSize a, CGSize b, double t) { return {lerp(a.width, b.width, t), lerp(a.height, b.height, t)}; }
CGRect lerp(const CGRect& a, const CGRect& b, double t) { return {lerp(a.origin, b.origin, t), lerp(a.size, b.size, t)}; }
CGAffineTransform lerp(const CGAffineTransform& a, const CGAffineTransform& b, double t) {
    return {lerp(a.a, b.a, t), lerp(a.b, b.b, t), lerp(a.c, b.c, t), lerp(a.d, b.d, t), lerp(a.tx, b.tx, t), lerp(a.ty, b.ty, t)};
}

// None is clear black, as the platform blends it; a pattern switches at the end.
CGColorRef lerp(const CGColorRef& a, const CGColorRef& b, double t) {
    static const std::array<CGFloat, 4> clear{0, 0, 0, 0};
    // Patterns leave here because the blend below dereferences components() unchecked.
    if ((a && a->isPattern()) || (b && b->isPattern())) return t < 1 ? a : b;
    const auto& from = a ? *a->components() : clear;
    const auto& to = b ? *b->components() : clear;
    // Each component is blended on its own, alpha included: white (1, 1, 1, 1) towards none at t =
    // 0.5 gives 0.5 for all four.
    return CGColor::make(lerp(from[0], to[0], t), lerp(from[1], to[1], t), lerp(from[2], to[2], t),
                         lerp(from[3], to[3], t));
}

// Blends element by element. Lists of different length have no pairs to blend, so the whole list
// switches halfway. A T such as double has no argument-dependent lookup, so its lerp must stay
// declared above this template.
template <class T>
std::vector<T> lerp(const std::vector<T>& a, const std::vector<T>& b, double t) {
    if (a.size() != b.size()) return t < 0.5 ? a : b;
    std::vector<T> mixed;
    mixed.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) mixed.push_back(lerp(a[i], b[i], t));
    return mixed;
}

std::shared_ptr<const UIBezierPath> lerp(const std::shared_ptr<const UIBezierPath>& a,
                                         const std::shared_ptr<const UIBezierPath>& b, double t) {
    // Paths aren't blended point by point; the shown path switches halfway.
    return t < 0.5 ? a : b;
}

// The ends are returned as they are, free of rounding. Values of different types can't be blended,
// so the target shows as soon as t is above 0. Every type that AnimationValue can hold, except the
// empty one, needs a lerp overload, or the visit doesn't compile.
AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double t) {
    if (t <= 0) return from;
    if (t >= 1 || from.index() != to.index()) return to;
    return std::visit(
        [&](const auto& a) -> AnimationValue {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return to;
            } else {
                // std::get can't throw here, because the indexes were found equal above.
                return lerp(a, std::get<T>(to), t);
            }
        },
        from);
}

// The y of a cubic Bézier pace through (0, 0), (x1, y1), (x2, y2), (1, 1) at x = t.
double bezier(double t, double x1, double y1, double x2, double y2) {
    // One coordinate of the curve at parameter s; the end points 0 and 1 are built into the
    // formula.
    const auto at = [](double s, double p1, double p2) {
        const double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    // The curve gives x and y by s, not y by x, so s is searched by halving. This needs x to grow
    // with s, which holds while x1 and x2 lie in 0...1. For easeInEaseOut at t = 0.5 the search
    // closes in on s = 0.5, and y is 0.5 as well.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 48; ++i) {
        const double mid = (low + high) / 2;
        (at(mid, x1, x2) < t ? low : high) = mid;
    }
    return at((low + high) / 2, y1, y2);
}

// A spring is read with an ease-out pace: it settles towards its end within its duration.
double paced(const CAAnimation& animation, double t) {
    // The ends skip the search, so a finished animation lands exactly on its last value.
    if (t <= 0 || t >= 1) return std::clamp(t, 0.0, 1.0);
    if (dynamic_cast<const CASpringAnimation*>(&animation)) return bezier(t, 0, 0, 0.58, 1);
    // An animation without a timing function, or with a name not listed here, runs linearly.
    const std::string name = animation.timingFunction().value_or("linear");
    if (name == "easeIn") return bezier(t, 0.42, 0, 1, 1);
    if (name == "easeOut") return bezier(t, 0, 0, 0.58, 1);
    if (name == "easeInEaseOut") return bezier(t, 0.42, 0, 0.58, 1);
    if (name == "default") return bezier(t, 0.25, 0.1, 0.25, 1);
    return t;
}

// How far through its change the animation is now, 0...1, after its pace.
double progress(const CAAnimation& animation) {
    const double duration = animation.duration();
    if (const auto driver = detail::AnimationContext::driverOf(animation)) {
        // The driver's time is a finger's fraction: linear.
        if (duration <= 0) return 1;
        // Neither the pace nor addedTime plays a part here: a driver time of 0.6 with a beginTime
        // of 0.2 and a duration of 0.8 gives 0.5.
        return std::clamp((driver->time() - animation.beginTime()) / duration, 0.0, 1.0);
    }
    const double active = CACurrentMediaTime() - animation.addedTime() - animation.beginTime();
    // During the delay the fraction stays 0, so a basic animation shows its fromValue. This check
    // comes before the one for the duration, so that an animation without length still waits out
    // its delay.
    if (active <= 0) return 0;
    if (duration <= 0) return 1;
    const double cycle = animation.autoreverses() ? 2 : 1;
    double runs = active / duration;
    const float repeats = animation.repeatCount();
    // Counted in durations: three repeats that autoreverse last 6. A repeat count below 1 plays
    // one full cycle.
    const double limit = cycle * std::max(1.0, static_cast<double>(repeats));
    // A finished autoreversing animation is back at its start, hence 0.
    if (runs >= limit) return animation.autoreverses() ? 0 : 1;
    runs = std::fmod(runs, cycle);
    // The second half of a reversing cycle runs backwards: with a duration of 2 and 3 seconds
    // elapsed, runs is 1.5 and t is 0.5.
    const double t = runs <= 1 ? runs : 2 - runs;
    return paced(animation, t);
}

// Walks the keyframes in order of start, keeping the value of the last one that ended. From 0,
// with keyframes to 10 over 0...0.5 and to 20 over 0.5...1, t = 0.75 passes the first, then blends
// 10 and 20 halfway to 15.
AnimationValue keyframeValue(const CAKeyframeAnimation& animation, double t) {
    AnimationValue current = animation.fromValue();
    auto keyframes = animation.keyframes();
    // Sorts a copy, so the animation keeps its own order; keyframes with the same start stay in
    // the order they were added.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const auto& a, const auto& b) { return a.relativeStartTime < b.relativeStartTime; });
    for (const auto& keyframe : keyframes) {
        const double end = keyframe.relativeStartTime + keyframe.relativeDuration;
        if (t >= end) {
            current = keyframe.value;
            continue;
        }
        // In a gap before the next keyframe the last value holds; in discrete mode it holds until
        // the keyframe ends.
        if (t <= keyframe.relativeStartTime || animation.calculationMode() == "discrete") return current;
        // Here t lies strictly between start and end, so the duration is above zero and the
        // division is sound.
        return interpolate(current, keyframe.value, (t - keyframe.relativeStartTime) / keyframe.relativeDuration);
    }
    return current;
}

// The animation of the key that shows: the latest one added that still runs.
std::shared_ptr<CAAnimation> runningAnimation(const CALayer& layer, std::string_view key) {
    std::shared_ptr<CAAnimation> found;
    for (const auto& name : layer.animationKeys()) {
        auto animation = layer.animation(name);
        if (animation && !animation->hasStopped() && animation->keyPath() && *animation->keyPath() == key) {
            // The loop goes on after a match, so that a later animation of the same key replaces
            // an earlier one.
            found = std::move(animation);
        }
    }
    return found;
}

// The fallback covers a value of another type, such as an animation whose ends don't match the
// property.
template <class T>
T as(const AnimationValue& value, T fallback) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

// A point of the layer's own coordinates in its superlayer's, as the layer shows.
CGRect toSuperlayer(const LayerPresentation& shown, const CGRect& rect) {
    const CGRect bounds = shown.bounds();
    const CGPoint anchor = shown.anchorPoint();
    const CGPoint position = shown.position();
    const CGAffineTransform transform = shown.transform();
    // Moves the anchor to the origin first, so that the transform turns and scales around it.
    // Bounds of 100 by 50 with anchor (0.5, 0.5) start at (-50, -25); without a transform,
    // position (200, 100) then puts them at (150, 75).
    CGRect local{rect.origin.x - bounds.origin.x - anchor.x * bounds.size.width,
                 rect.origin.y - bounds.origin.y - anchor.y * bounds.size.height, rect.size.width, rect.size.height};
    if (!transform.isIdentity()) local = local.applying(transform);
    return {local.origin.x + position.x, local.origin.y + position.y, local.size.width, local.size.height};
}

} // namespace

AnimationValue LayerPresentation::value(std::string_view key) const {
    AnimationValue model = detail::layerValue(layer_, key);
    const auto animation = runningAnimation(layer_, key);
    if (!animation) return model;
    const double t = progress(*animation);
    if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get())) {
        return keyframeValue(*keyframes, t);
    }
    if (const auto* basic = dynamic_cast<const CABasicAnimation*>(animation.get())) {
        // Without a toValue the animation runs towards the model value, which is what the layer
        // shows once it ends.
        return interpolate(basic->fromValue(), basic->toValue().value_or(model), t);
    }
    // Other kinds of animation don't alter the reading.
    return model;
}

CGRect LayerPresentation::bounds() const { return as(value("bounds"), layer_.bounds()); }
CGPoint LayerPresentation::position() const { return as(value("position"), layer_.position()); }
CGPoint LayerPresentation::anchorPoint() const { return as(value("anchorPoint"), layer_.anchorPoint()); }
CGAffineTransform LayerPresentation::transform() const { return as(value("transform"), layer_.affineTransform()); }
float LayerPresentation::opacity() const {
    return static_cast<float>(as(value("opacity"), static_cast<double>(layer_.opacity())));
}
CGColorRef LayerPresentation::backgroundColor() const { return as(value("backgroundColor"), layer_.backgroundColor()); }

CGRect LayerPresentation::frame() const {
    const CGRect bounds = this->bounds();
    return toSuperlayer(*this, bounds);
}

CGRect LayerPresentation::frameInWindow() const {
    CGRect rect = bounds();
    std::shared_ptr<const CALayer> holder;
    for (const CALayer* cursor = &layer_; ; cursor = holder.get()) {
        holder = cursor->superlayer();
        // The outermost layer has no superlayer to convert into, so its own position and transform
        // are left out.
        if (!holder) break;
        rect = toSuperlayer(LayerPresentation(*cursor), rect);
    }
    return rect;
}

float LayerPresentation::visibleOpacity() const {
    float seen = 1;
    std::shared_ptr<const CALayer> holder;
    for (const CALayer* cursor = &layer_; cursor; cursor = holder.get()) {
        // One hidden layer hides all below it, so the walk can end early.
        if (cursor->isHidden()) return 0;
        seen *= LayerPresentation(*cursor).opacity();
        // Comes after the opacity is read, since the old holder may be what keeps cursor alive.
        holder = cursor->superlayer();
    }
    return seen;
}

} // namespace UIKit
