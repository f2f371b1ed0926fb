/*
 * Implements the layer tree, its geometry and the animations attached by key. Geometry setters
 * drop non-finite or unchanged values, call detail::layerWillChange while the old value is still
 * stored, and write last. The frame is not stored: it is computed from bounds, position, anchor
 * point and transform, and setting it goes back through setBounds and setPosition. A layer owns
 * its sublayers and points weakly to its superlayer. Animations leave the list before they are
 * told to stop, so stop handlers see the updated list.
 */
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"
#include "Platform/UIKit/QuartzCore/Detail/LayerRenderer.hpp"
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"
#include "Platform/UIKit/QuartzCore/FiniteGeometry.hpp"
#include "Platform/UIKit/QuartzCore/LayerActions.hpp"
#include "Platform/UIKit/QuartzCore/LayerDrawing.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

bool finite(CGFloat v) { return std::isfinite(v); }
bool finite(CGPoint p) { return detail::isFinite(p); }
bool finite(const CGRect& r) { return detail::isFinite(r); }
bool finite(const CGAffineTransform& t) { return detail::isFinite(t); }

// Equal colours (by value) need no animation, but the object set is still kept for its identity.
bool sameColor(const CGColorRef& a, const CGColorRef& b) {
    // Two nulls match here too, so below this line a null means that just one colour is missing.
    if (a == b) return true;
    if (!a || !b) return false;
    return CGColor::equal(*a, *b);
}

} // namespace

CALayer::~CALayer() = default;

void CALayer::setBounds(const CGRect& bounds) {
    if (!finite(bounds)) return;
    // Standardised before the comparison, so that it is made against the form that is stored: {0,
    // 0, -10, 5} becomes {-10, 0, 10, 5}, and setting either one after the other changes nothing.
    const CGRect value = bounds.standardized();
    if (value.origin == bounds_.origin && value.size == bounds_.size) return;
    detail::layerWillChange(*this, "bounds");
    bounds_ = value;
}

void CALayer::setPosition(CGPoint position) {
    if (!finite(position) || position == position_) return;
    detail::layerWillChange(*this, "position");
    position_ = position;
}

void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    if (!finite(anchorPoint) || anchorPoint == anchorPoint_) return;
    detail::layerWillChange(*this, "anchorPoint");
    anchorPoint_ = anchorPoint;
}

void CALayer::setZPosition(CGFloat zPosition) {
    if (!finite(zPosition) || zPosition == zPosition_) return;
    detail::layerWillChange(*this, "zPosition");
    zPosition_ = zPosition;
}

void CALayer::setAffineTransform(const CGAffineTransform& transform) {
    if (!finite(transform) || transform == transform_) return;
    detail::layerWillChange(*this, "transform");
    transform_ = transform;
}

CGRect CALayer::frame() const {
    const CGSize size = bounds_.size;
    // Puts the anchor point at the origin, so that the transform turns and scales about it. A 100
    // by 50 layer anchored at (0.5, 0.5) gives {-50, -25, 100, 50}; with no transform and position
    // (200, 100) its frame is {150, 75, 100, 50}.
    const CGRect local{-anchorPoint_.x * size.width, -anchorPoint_.y * size.height, size.width, size.height};
    const CGRect box = transform_.isIdentity() ? local : local.applying(transform_);
    return {box.origin.x + position_.x, box.origin.y + position_.y, box.size.width, box.size.height};
}

void CALayer::setFrame(const CGRect& frame) {
    if (!finite(frame)) return;
    const CGRect f = frame.standardized();
    CGSize size = f.size;
    if (!transform_.isIdentity()) {
        // The size whose bounding box under the transform is the frame; only a transform that
        // keeps rectangles upright has one, otherwise the size stays.
        const CGAffineTransform& t = transform_;
        // Scaling or flipping only: each side is divided by its own factor, so a frame 200 wide
        // with a = 2 needs bounds 100 wide. The non-zero checks keep the divisions valid.
        if (t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0) {
            size = {f.size.width / std::fabs(t.a), f.size.height / std::fabs(t.d)};
        } else if (t.a == 0 && t.d == 0 && t.b != 0 && t.c != 0) {
            // A quarter turn swaps the sides: b carries the width into the frame's height, and c
            // the height into its width. With b = 1 and c = -1, a 40 by 100 frame needs bounds of
            // 100 by 40.
            size = {f.size.height / std::fabs(t.b), f.size.width / std::fabs(t.c)};
        } else {
            size = bounds_.size;
        }
    }
    // The bounds origin is kept; the frame decides the size alone. Going through the setters means
    // that a move without a resize announces the position but not the bounds.
    setBounds({bounds_.origin, size});
    // The anchor's offset from the middle, carried through the transform.
    const CGSize offset = CGSize{(anchorPoint_.x - 0.5) * size.width, (anchorPoint_.y - 0.5) * size.height}.applying(transform_);
    // Steps from the frame's centre to the anchor. With no transform, anchor (0, 0) and frame {0,
    // 0, 100, 50}, the offset is (-50, -25) and the position becomes (0, 0).
    setPosition({f.midX() + offset.width, f.midY() + offset.height});
}

void CALayer::setCornerRadius(CGFloat radius) {
    // Non-finite values are the only ones refused; a negative radius, or one larger than the
    // layer, is stored as given.
    if (!finite(radius) || radius == cornerRadius_) return;
    detail::layerWillChange(*this, "cornerRadius");
    cornerRadius_ = radius;
}

void CALayer::setBorderWidth(CGFloat width) {
    if (!finite(width) || width == borderWidth_) return;
    detail::layerWillChange(*this, "borderWidth");
    borderWidth_ = width;
}

void CALayer::setBorderColor(CGColorRef color) {
    if (!sameColor(color, borderColor_)) detail::layerWillChange(*this, "borderColor");
    borderColor_ = std::move(color);
}

void CALayer::setBackgroundColor(CGColorRef color) {
    if (!sameColor(color, backgroundColor_)) detail::layerWillChange(*this, "backgroundColor");
    backgroundColor_ = std::move(color);
}

void CALayer::setOpacity(float opacity) {
    if (!std::isfinite(opacity) || opacity == opacity_) return;
    detail::layerWillChange(*this, "opacity");
    opacity_ = opacity;
}

void CALayer::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    detail::layerWillChange(*this, "hidden");
    hidden_ = hidden;
}

void CALayer::setShadowColor(CGColorRef color) {
    if (!sameColor(color, shadowColor_)) detail::layerWillChange(*this, "shadowColor");
    shadowColor_ = std::move(color);
}

void CALayer::setShadowOffset(CGSize offset) {
    if (!detail::isFinite(offset) || offset == shadowOffset_) return;
    detail::layerWillChange(*this, "shadowOffset");
    shadowOffset_ = offset;
}

void CALayer::setShadowOpacity(float opacity) {
    if (!std::isfinite(opacity) || opacity == shadowOpacity_) return;
    detail::layerWillChange(*this, "shadowOpacity");
    shadowOpacity_ = opacity;
}

void CALayer::setShadowRadius(CGFloat radius) {
    if (!finite(radius) || radius == shadowRadius_) return;
    detail::layerWillChange(*this, "shadowRadius");
    shadowRadius_ = radius;
}

void CALayer::setShadowPath(std::shared_ptr<const UIBezierPath> path) {
    // Compares pointers, so a different path object with the same outline still counts as a
    // change.
    if (path == shadowPath_) return;
    detail::layerWillChange(*this, "shadowPath");
    shadowPath_ = std::move(path);
}

// Walks up from this layer, itself included, which catches both a layer added to itself and an
// added ancestor. A cycle would make layers own each other and would leave recursive walks such as
// removeAllAnimationsInTree without an end.
bool CALayer::wouldCycle(const CALayer& layer) const {
    for (const CALayer* cursor = this; cursor; cursor = cursor->superlayer_.lock().get()) {
        if (cursor == &layer) return true;
    }
    return false;
}

void CALayer::detachFromSuperlayer() {
    if (auto superlayer = superlayer_.lock()) {
        // May drop the last strong reference to this layer while superlayer_ is still to be reset,
        // so insertSublayer and removeFromSuperlayer each hold one across the call.
        std::erase_if(superlayer->sublayers_, [this](const std::shared_ptr<CALayer>& l) { return l.get() == this; });
    }
    superlayer_.reset();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayer(layer, sublayers_.size()); }

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layerRef, size_t index) {
    if (!layerRef || wouldCycle(*layerRef)) return;
    const std::shared_ptr<CALayer> layer = layerRef; // the reference may point into a list we edit
    if (layer->superlayer_.lock().get() == this) {
        // Relies on superlayer_ and sublayers_ being kept in step: a layer that names this one as
        // its superlayer is in the list, so the search succeeds.
        const auto at = std::find(sublayers_.begin(), sublayers_.end(), layer);
        const size_t old = static_cast<size_t>(at - sublayers_.begin());
        sublayers_.erase(at);
        // Erasing shifts later siblings down by one. In [A, B, C], moving A to index 2 means in
        // front of C, which is index 1 once A is out, giving [B, A, C].
        if (index > old) --index;
    } else {
        layer->detachFromSuperlayer();
    }
    // Clamped after the removal, as the list may have just become shorter.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    // A weak link, so that parent and child do not keep each other alive. It is empty unless a
    // shared_ptr owns this layer.
    layer->superlayer_ = weak_from_this();
}

void CALayer::insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const CALayer& sibling) {
    const auto at = std::find_if(sublayers_.begin(), sublayers_.end(),
                                 [&](const std::shared_ptr<CALayer>& l) { return l.get() == &sibling; });
    // The index is that of the list before any move; insertSublayer corrects it if the layer is
    // already in this list.
    insertSublayer(layer, at == sublayers_.end() ? 0 : static_cast<size_t>(at - sublayers_.begin()));
}

void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer& sibling) {
    const auto at = std::find_if(sublayers_.begin(), sublayers_.end(),
                                 [&](const std::shared_ptr<CALayer>& l) { return l.get() == &sibling; });
    insertSublayer(layer, at == sublayers_.end() ? sublayers_.size() : static_cast<size_t>(at - sublayers_.begin()) + 1);
}

void CALayer::removeFromSuperlayer() {
    // Keeps the layer alive while its superlayer lets go of it. Throws std::bad_weak_ptr if no
    // shared_ptr owns the layer.
    const std::shared_ptr<CALayer> keep = shared_from_this();
    detachFromSuperlayer();
}

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, std::string key) {
    if (!animation) return;
    animation->setAddedTime(CACurrentMediaTime());
    std::shared_ptr<CAAnimation> replaced;
    const auto at = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.first == key; });
    if (at != animations_.end()) {
        // Removing the old entry keeps keys unique. The new animation is appended, so it goes to
        // the end of the order instead of taking the old one's place.
        replaced = std::move(at->second);
        animations_.erase(at);
    }
    animations_.emplace_back(std::move(key), std::move(animation));
    // Told last, when the list is complete again, so a stop handler that looks up the key finds
    // the new animation and may itself edit the list.
    if (replaced) replaced->didStop(false);
}

std::shared_ptr<CAAnimation> CALayer::animation(std::string_view key) const {
    for (const auto& [k, animation] : animations_) {
        if (k == key) return animation;
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    keys.reserve(animations_.size());
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}

void CALayer::removeAnimation(std::string_view key) {
    const auto at = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.first == key; });
    if (at == animations_.end()) return;
    // Taken out before the erase, so that the animation outlives its list entry until didStop has
    // returned.
    const std::shared_ptr<CAAnimation> removed = std::move(at->second);
    animations_.erase(at);
    removed->didStop(false);
}

void CALayer::removeAllAnimations() {
    // Stop handlers run after the list is empty, so they may add new animations.
    auto removed = std::move(animations_);
    animations_.clear();
    for (auto& entry : removed) entry.second->didStop(false);
}

bool CALayer::completeAnimation(const std::shared_ptr<CAAnimation>& animation) {
    // Matches the object and not its key: if another animation has taken over the key, completing
    // the old one returns false and leaves the new one running.
    const auto at = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.second == animation; });
    if (at == animations_.end()) return false;
    const std::shared_ptr<CAAnimation> done = std::move(at->second);
    animations_.erase(at);
    done->didStop(true);
    return true;
}

void CALayer::removeAllAnimationsInTree() {
    removeAllAnimations();
    // A copy, because stop handlers run during the walk and may add or remove sublayers, which
    // would invalidate iteration over the member. It also keeps each sublayer alive until its
    // turn.
    const auto sublayers = sublayers_;
    for (const auto& sublayer : sublayers) sublayer->removeAllAnimationsInTree();
}

void CALayer::render(CGContext& context) const { detail::LayerRenderer::render(*this, context); }

void CALayer::draw(CGContext& context) const {
    if (delegateView_) detail::drawDelegateView(*this, context);
}

} // namespace UIKit
