/*
 * Makes colours of three kinds and turns each into components or a drawing colour. Fixed and
 * pattern colours answer from the CGColor stored inside them. Dynamic colours store only a
 * provider, so reading their components or drawing colour first goes through resolvedColor() with
 * the current traits, and nothing is cached between calls. Objects never change after
 * construction; an altered alpha gives a new object. Methods that hand out or capture the colour
 * itself use shared_from_this(), so it must be owned by a shared_ptr, as the factories ensure.
 */
#include "Platform/UIKit/Color/UIColor.hpp"

#include "Platform/Base/Assertions.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;

// NaN is tested apart because std::clamp would pass it through; it becomes 0, fully transparent.
CGFloat clampedAlpha(CGFloat alpha) { return std::isnan(alpha) ? 0 : std::clamp<CGFloat>(alpha, 0, 1); }

// Providers that hand back dynamic colours are followed this far; deeper means a provider that
// (directly or not) hands back itself.
constexpr int maximumResolutionDepth = 16;

} // namespace

// Red, green and blue count only for Kind::rgba; the other kinds leave the components empty, which
// is how CGColor recognises a pattern.
UIColor::UIColor(Key, Kind kind, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha, Provider provider,
                 std::optional<std::string> token, std::shared_ptr<const UIImage> patternImage)
    : kind_(kind),
      cgColor_(CGColor::Key(),
               kind == Kind::rgba ? std::optional(std::array<CGFloat, 4>{red, green, blue, alpha}) : std::nullopt, alpha),
      provider_(std::move(provider)),
      token_(std::move(token)),
      patternImage_(std::move(patternImage)) {}

UIColorRef UIColor::make(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    return std::make_shared<const UIColor>(Key(), Kind::rgba, red, green, blue, clampedAlpha(alpha), nullptr,
                                           std::nullopt, nullptr);
}

UIColorRef UIColor::white(CGFloat white, CGFloat alpha) { return make(white, white, white, alpha); }

UIColorRef UIColor::dynamic(Provider provider, std::optional<std::string> token) {
    Base::precondition(static_cast<bool>(provider), "UIColor::dynamic needs a provider");
    return std::make_shared<const UIColor>(Key(), Kind::dynamic, 0, 0, 0, 0, std::move(provider), std::move(token),
                                           nullptr);
}

UIColorRef UIColor::pattern(std::shared_ptr<const UIImage> image) {
    return std::make_shared<const UIColor>(Key(), Kind::pattern, 0, 0, 0, 1, nullptr, std::nullopt, std::move(image));
}

const UIColorRef& UIColor::clear() {
    static const UIColorRef color = make(0, 0, 0, 0);
    return color;
}

const UIColorRef& UIColor::black() {
    static const UIColorRef color = make(0, 0, 0, 1);
    return color;
}

const UIColorRef& UIColor::white() {
    static const UIColorRef color = make(1, 1, 1, 1);
    return color;
}

UIColorRef UIColor::resolvedColor(const UITraitCollection& traits) const {
    UIColorRef color = shared_from_this();
    // Each round calls one provider, so the sixteenth call is the last that may still lead to a
    // fixed or pattern colour. A colour that is not dynamic skips the loop and returns itself.
    for (int depth = 0; color->isDynamic(); ++depth) {
        if (depth == maximumResolutionDepth) {
            Base::preconditionFailure("A dynamic colour's provider keeps handing back dynamic colours");
            return clear();
        }
        UIColorRef next = color->provider_(traits);
        if (!next) {
            Base::preconditionFailure("A dynamic colour's provider handed back no colour");
            return clear();
        }
        // Replaced only after the provider has returned, because color may be the sole owner of
        // the provider being run.
        color = std::move(next);
    }
    return color;
}

UIColorRef UIColor::withAlphaComponent(CGFloat alpha) const {
    alpha = clampedAlpha(alpha);
    switch (kind_) {
    case Kind::rgba: {
        const auto& c = *cgColor_.components();
        return make(c[0], c[1], c[2], alpha);
    }
    case Kind::pattern:
        return std::make_shared<const UIColor>(Key(), Kind::pattern, 0, 0, 0, alpha, nullptr, std::nullopt,
                                               patternImage_);
    case Kind::dynamic:
        break;
    }
    // A token names the base colour; the same base at the same alpha is the same colour again.
    std::optional<std::string> token;
    if (token_) {
        char suffix[40];
        // Seventeen digits tell any two doubles apart, so different alphas never share a token.
        // "label" at 0.5 becomes "label@alpha=0.5". Without a token the new colour gets none and
        // equals only itself.
        std::snprintf(suffix, sizeof suffix, "@alpha=%.17g", alpha);
        token = *token_ + suffix;
    }
    return dynamic(
        [base = shared_from_this(), alpha](const UITraitCollection& traits) {
            // The alpha replaces the one the provider picked, it does not multiply it: 0.5 with
            // 0.8 gives 0.8. The resolved colour is no longer dynamic, so this inner call cannot
            // come back to this branch.
            return base->resolvedColor(traits)->withAlphaComponent(alpha);
        },
        std::move(token));
}

bool UIColor::getRed(CGFloat& red, CGFloat& green, CGFloat& blue, CGFloat& alpha) const {
    // This can return false as well, when the provider picks a pattern.
    if (kind_ == Kind::dynamic) return resolvedColor(UITraitCollection::current())->getRed(red, green, blue, alpha);
    if (kind_ == Kind::pattern) return false;
    const auto& c = *cgColor_.components();
    red = c[0];
    green = c[1];
    blue = c[2];
    alpha = c[3];
    return true;
}

// The returned pointer shares ownership of the whole UIColor, so it stays valid after the last
// UIColorRef is gone. For a dynamic colour it is a snapshot that does not follow later trait
// changes.
CGColorRef UIColor::cgColor() const {
    if (kind_ == Kind::dynamic) return resolvedColor(UITraitCollection::current())->cgColor();
    // Lives inside this colour: one object for the colour's life, no allocation.
    return CGColorRef(shared_from_this(), &cgColor_);
}

bool operator==(const UIColor& a, const UIColor& b) {
    // Needed beyond speed: a dynamic colour without a token, or a fixed one with a NaN component,
    // would otherwise not equal itself.
    if (&a == &b) return true;
    // A dynamic colour never equals a fixed one, even if it resolves to the same components.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case UIColor::Kind::rgba:
        return *a.cgColor_.components() == *b.cgColor_.components();
    case UIColor::Kind::pattern:
        return a.patternImage_ == b.patternImage_ && a.cgColor_.alpha() == b.cgColor_.alpha();
    case UIColor::Kind::dynamic:
        return a.token_ && b.token_ && *a.token_ == *b.token_;
    }
    return false;
}

bool equal(const UIColorRef& a, const UIColorRef& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

} // namespace UIKit
