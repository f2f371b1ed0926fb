/*
 * Implements a view as a thin shell over its CALayer: size, position, transform, opacity and
 * hidden state live in the layer, and the view adds the tree, traits, margins and notifications.
 * Geometry setters write the layer, compare it with what it held before, and tell the
 * detail::layout functions about real changes only. Adding, reordering and removing subviews ends
 * in detail::ViewTree::move, while setNeedsLayout() leaves marks that layoutIfNeeded() hands to
 * ViewTree::runPass. Coordinate conversion and hit testing share one matrix per view, built by
 * toSuperview(). Methods that call shared_from_this() need the view to be owned by a shared_ptr
 * already, so they cannot run in a constructor.
 */
#include "Platform/UIKit/View/UIView.hpp"

#include "Platform/UIKit/Traits/DeviceTraits.hpp"
#include "Platform/UIKit/View/ViewLayoutSeam.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/QuartzCore/FiniteGeometry.hpp"
#include "Platform/UIKit/Traits/ApplicationLayoutDirection.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIInteraction.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "Platform/UIKit/View/ViewTree.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UIKit {

namespace detail {

namespace {
// One slot per thread, filled by setPendingLayerFactory() and emptied by the next UIView
// constructor on that thread.
LayerFactory& pendingLayerFactory() {
    thread_local LayerFactory factory = nullptr;
    return factory;
}
} // namespace

void setPendingLayerFactory(LayerFactory factory) { pendingLayerFactory() = factory; }

} // namespace detail

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// The slot is cleared before the factory runs, so a factory serves one view and a view built
// inside it does not pick it up again. Without a factory, or when it returns none, the view gets a
// plain CALayer.
std::shared_ptr<CALayer> takeLayer() {
    const detail::LayerFactory factory = std::exchange(detail::pendingLayerFactory(), nullptr);
    std::shared_ptr<CALayer> layer = factory ? factory() : nullptr;
    return layer ? layer : UIView::layerClass();
}

bool finite(CGPoint p) { return detail::isFinite(p); }
bool finite(const CGRect& r) { return detail::isFinite(r); }

// From a view's coordinates to its superview's.
CGAffineTransform toSuperview(const CALayer& layer) {
    // Moves the anchor to the origin, applies the transform around it, then moves the anchor to
    // the layer's position. With bounds {0, 0, 100, 50}, a centred anchor, no transform and
    // position (60, 45), the point (0, 0) becomes (-50, -25) and then (10, 20). Subtracting the
    // bounds origin is what makes scrolled content shift.
    const CGRect bounds = layer.bounds();
    const CGPoint anchor = layer.anchorPoint();
    const CGPoint position = layer.position();
    return CGAffineTransform::makeTranslation(-(bounds.origin.x + anchor.x * bounds.size.width),
                                              -(bounds.origin.y + anchor.y * bounds.size.height))
        .concatenating(layer.affineTransform())
        .concatenating(CGAffineTransform::makeTranslation(position.x, position.y));
}

// From a view's coordinates to those of the root of its tree.
CGAffineTransform toRoot(const UIView& view) {
    // Each step is appended, so the view's own matrix applies first and the outermost one last.
    // The root's own matrix is left out: the result is in the root's coordinates, not in those
    // around it.
    CGAffineTransform t = CGAffineTransform::identity();
    const UIView* cursor = &view;
    while (true) {
        auto superview = cursor->superview();
        if (!superview) break;
        t = t.concatenating(toSuperview(cursor->layer()));
        cursor = superview.get();
    }
    return t;
}

// From this view's coordinates to the other's (the root's when none).
CGAffineTransform between(const UIView& from, const UIView* to) {
    // Up to the root, then down the other path by the inverse. This treats both roots as one, so
    // the result has meaning only for views of the same tree.
    CGAffineTransform t = toRoot(from);
    if (to) t = t.concatenating(toRoot(*to).inverted());
    return t;
}

const UIColorRef& systemBlue() {
    static const UIColorRef color = UIColor::make(0, 122.0 / 255.0, 1, 1);
    return color;
}

} // namespace

UIView::UIView() : UIView(CGRect::zero()) {}

UIView::UIView(const CGRect& frame) : layer_(takeLayer()), traitCollection_(detail::deviceTraits()) {
    // A plain back pointer that does not keep the view alive, which is why the destructor has to
    // clear it.
    layer_->delegateView_ = this;
    // Straight into the fresh layer: a view being built animates nothing and tells no one.
    if (finite(frame)) {
        // A frame of {50, 20, -40, 30} is standardised to {10, 20, 40, 30}, giving bounds {0, 0,
        // 40, 30} and position (30, 35). Using the midpoint as position relies on the anchor being
        // in the centre, as it is in a fresh layer.
        const CGRect f = frame.standardized();
        layer_->bounds_ = {0, 0, f.size.width, f.size.height};
        layer_->position_ = {f.midX(), f.midY()};
    }
}

UIView::~UIView() {
    // Someone may still hold the layer.
    layer_->delegateView_ = nullptr;
}

std::shared_ptr<CALayer> UIView::layerClass() { return std::make_shared<CALayer>(); }

void UIView::setUp() { UIResponder::setUp(); }

// MARK: Geometry

CGRect UIView::frame() const { return layer_->frame(); }

void UIView::setFrame(const CGRect& frame) {
    if (!finite(frame)) return;
    // Read before the write, because autoresizing needs the size for which the subviews were last
    // placed.
    const CGSize oldSize = layer_->bounds().size;
    const CGPoint oldPosition = layer_->position();
    layer_->setFrame(frame);
    // Judged by what the layer now holds, not by the argument, since the layer derives bounds and
    // position from the frame.
    const bool sizeChanged = layer_->bounds().size != oldSize;
    if (!sizeChanged && layer_->position() == oldPosition) return;
    // Subviews are resized before the layout layer hears of the change. A mere move skips this
    // step, as subview frames are relative to this view's bounds.
    if (sizeChanged) boundsSizeDidChange(oldSize);
    detail::layoutGeometryDidChange(*this);
}

CGRect UIView::bounds() const { return layer_->bounds(); }

void UIView::setBounds(const CGRect& bounds) {
    if (!finite(bounds)) return;
    const CGRect old = layer_->bounds();
    layer_->setBounds(bounds);
    const CGRect now = layer_->bounds();
    // A change of origin alone, as in scrolling, is still reported below, but it neither marks the
    // view here nor resizes subviews.
    if (now.origin == old.origin && now.size == old.size) return;
    if (now.size != old.size) boundsSizeDidChange(old.size);
    detail::layoutGeometryDidChange(*this);
}

CGPoint UIView::center() const { return layer_->position(); }

void UIView::setCenter(CGPoint center) {
    // The finite test is needed besides the comparison: NaN equals nothing, so it would pass as a
    // new value and reach the layer.
    if (!finite(center) || center == layer_->position()) return;
    layer_->setPosition(center);
    detail::layoutGeometryDidChange(*this);
}

CGAffineTransform UIView::transform() const { return layer_->affineTransform(); }

void UIView::setTransform(const CGAffineTransform& transform) {
    const CGAffineTransform old = layer_->affineTransform();
    layer_->setAffineTransform(transform);
    if (layer_->affineTransform() != old) detail::layoutGeometryDidChange(*this);
}

CGPoint UIView::convert(CGPoint point, const UIView* to) const {
    // Besides saving work, this returns the point exactly, without the rounding of a matrix
    // multiplied by its own inverse.
    if (to == this) return point;
    return point.applying(between(*this, to));
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* from) const {
    if (from == this) return point;
    // Starts as root to this view; the source's path to the root is then put in front of it.
    // Without a source the point is already in root coordinates.
    CGAffineTransform t = toRoot(*this).inverted();
    if (from) t = toRoot(*from).concatenating(t);
    return point.applying(t);
}

CGRect UIView::convert(const CGRect& rect, const UIView* to) const {
    if (to == this) return rect;
    return rect.applying(between(*this, to));
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* from) const {
    if (from == this) return rect;
    CGAffineTransform t = toRoot(*this).inverted();
    if (from) t = toRoot(*from).concatenating(t);
    return rect.applying(t);
}

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event) {
    // Compared at the layer's precision, so that an alpha of exactly 0.01 still takes touches.
    if (isHidden() || !userInteractionEnabled_ || layer_->opacity() < 0.01f) return nullptr;
    // A point outside the bounds ends the search for the whole subtree, so a subview that sticks
    // out cannot be hit there, whether or not the view clips.
    if (!pointInside(point, event)) return nullptr;
    // Runs from the last subview, the front-most, to the first. The test comes before the
    // decrement, so the unsigned index never wraps and an empty list is skipped.
    for (size_t i = subviews_.size(); i-- > 0;) {
        if (i >= subviews_.size()) continue; // an override changed the subviews
        // A strong copy, so that the subview outlives its own hitTest() even if an override
        // removes it.
        const std::shared_ptr<UIView> subview = subviews_[i];
        const CGPoint local = point.applying(toSuperview(*subview->layer_).inverted());
        if (auto hit = subview->hitTest(local, event)) return hit;
    }
    return std::static_pointer_cast<UIView>(shared_from_this());
}

bool UIView::pointInside(CGPoint point, const UIEvent*) const { return bounds().contains(point); }

// MARK: Look

CGFloat UIView::alpha() const { return layer_->opacity(); }

// Narrowed to the layer's float, so alpha() may differ from the value set by a rounding step.
void UIView::setAlpha(CGFloat alpha) { layer_->setOpacity(static_cast<float>(alpha)); }

bool UIView::isHidden() const { return layer_->isHidden(); }

void UIView::setHidden(bool hidden) {
    const bool changed = hidden != layer_->isHidden();
    layer_->setHidden(hidden);
    if (changed) detail::layoutHiddenDidChange(*this);
}

void UIView::setBackgroundColor(UIColorRef color) {
    // Noted even when the colour is none or unchanged: setting it at all is what makes the value
    // the view's own.
    noteExplicitValue("backgroundColor");
    backgroundColor_ = std::move(color);
    applyLayerBackgroundColor();
}

void UIView::applyLayerBackgroundColor() {
    layer_->setBackgroundColor(backgroundColor_ ? backgroundColor_->resolvedColor(traitCollection_)->cgColor() : nullptr);
}

UIColorRef UIView::tintColor() const {
    for (const UIView* cursor = this; cursor;) {
        if (cursor->tintColor_) return cursor->tintColor_;
        auto superview = cursor->superview_.lock();
        cursor = superview.get();
    }
    return systemBlue();
}

void UIView::setTintColor(UIColorRef color) {
    noteExplicitValue("tintColor");
    // The effective tint is compared, not the stored one. Clearing a red tint under a red
    // superview changes nothing visible, so nobody is told.
    const UIColorRef old = tintColor();
    tintColor_ = std::move(color);
    if (!equal(old, tintColor())) {
        tintColorDidChange();
        // A copy, since tintColorDidChange() overrides may add or remove subviews during the loop.
        const auto subviews = subviews_;
        for (const auto& subview : subviews) {
            // A subview with its own tint is passed over with its subtree, because the lookup in
            // tintColor() stops there.
            if (!subview->tintColor_) detail::ViewTree::tellTintChanged(*subview);
        }
    }
}

bool UIView::clipsToBounds() const { return layer_->masksToBounds(); }

void UIView::setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }

std::shared_ptr<UIView> UIView::viewWithTag(int64_t tag) {
    // Tags start at 0, so a search for 0 returns this view itself unless it was given another tag.
    if (tag_ == tag) return std::static_pointer_cast<UIView>(shared_from_this());
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

// MARK: Hierarchy

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, size_t index) {
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), index);
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    const auto at = std::find(subviews_.begin(), subviews_.end(), sibling);
    // With the sibling at index 1 the view goes to 2. A sibling that is not a subview here, or
    // none, puts the view at the front.
    const size_t index = at == subviews_.end() ? subviews_.size() : static_cast<size_t>(at - subviews_.begin()) + 1;
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), index);
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    const auto at = std::find(subviews_.begin(), subviews_.end(), sibling);
    // Takes the sibling's own index, which pushes the sibling forward; an unknown sibling means
    // the back.
    const size_t index = at == subviews_.end() ? 0 : static_cast<size_t>(at - subviews_.begin());
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), index);
}

void UIView::exchangeSubview(size_t index1, size_t index2) {
    if (index1 >= subviews_.size() || index2 >= subviews_.size() || index1 == index2) return;
    // Held by strong pointers picked before any move, because the first move shifts the indices
    // between the two.
    const auto first = subviews_[std::min(index1, index2)];
    const auto second = subviews_[std::max(index1, index2)];
    const size_t low = std::min(index1, index2);
    const size_t high = std::max(index1, index2);
    auto self = std::static_pointer_cast<UIView>(shared_from_this());
    detail::ViewTree::move(second, self, low);
    // The slot is counted with the view still in the list, hence the + 1. Exchanging 0 and 2 in A
    // B C D first gives C A B D, then A goes to slot 3, just before D: C B A D.
    detail::ViewTree::move(first, self, high + 1);
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    // Without this test, a view from elsewhere would be moved into this one instead of being
    // ignored.
    if (!view || view->superview_.lock().get() != this) return;
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    if (!view || view->superview_.lock().get() != this) return;
    detail::ViewTree::move(view, std::static_pointer_cast<UIView>(shared_from_this()), 0);
}

void UIView::removeFromSuperview() {
    if (superview_.expired()) return;
    // Having no new superview means removal. The temporary pointer keeps the view alive while its
    // superview lets go of it.
    detail::ViewTree::move(std::static_pointer_cast<UIView>(shared_from_this()), nullptr, 0);
}

bool UIView::isDescendant(const UIView& view) const {
    // Starts at the view itself, so a view counts as its own descendant; endEditing() relies on
    // that when the view is the first responder.
    for (const UIView* cursor = this; cursor;) {
        if (cursor == &view) return true;
        auto superview = cursor->superview_.lock();
        cursor = superview.get();
    }
    return false;
}

std::shared_ptr<UIResponder> UIView::next() const {
    if (auto controller = viewController_.lock()) return controller;
    return superview_.lock();
}

// MARK: Sizing

CGSize UIView::sizeThatFits(CGSize) const { return bounds().size; }

void UIView::sizeToFit() {
    const CGSize size = sizeThatFits(bounds().size);
    const CGRect f = frame();
    // Goes through the virtual setFrame(), so a new size also marks the view and autoresizes its
    // subviews; the centre moves because the origin stays.
    setFrame({f.origin, size});
}

CGSize UIView::intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }

void UIView::invalidateIntrinsicContentSize() { detail::layoutIntrinsicContentSizeDidChange(*this); }

UILayoutPriority UIView::contentHuggingPriority(UILayoutConstraintAxis axis) const {
    return hugging_[axis == UILayoutConstraintAxis::vertical ? 1 : 0];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    // Slot 0 is horizontal and slot 1 vertical, here and in compression_.
    UILayoutPriority& slot = hugging_[axis == UILayoutConstraintAxis::vertical ? 1 : 0];
    if (slot == priority) return;
    slot = priority;
    detail::layoutContentPrioritiesDidChange(*this);
}

UILayoutPriority UIView::contentCompressionResistancePriority(UILayoutConstraintAxis axis) const {
    return compression_[axis == UILayoutConstraintAxis::vertical ? 1 : 0];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    UILayoutPriority& slot = compression_[axis == UILayoutConstraintAxis::vertical ? 1 : 0];
    if (slot == priority) return;
    slot = priority;
    detail::layoutContentPrioritiesDidChange(*this);
}

// MARK: Layout pass

void UIView::setNeedsLayout() {
    // A new view starts out marked, so calls made before its first pass end here and do not reach
    // ViewTree.
    if (needsLayout_) return;
    needsLayout_ = true;
    detail::ViewTree::noteNeedsLayout(*this);
}

void UIView::layoutIfNeeded() {
    UIView* root = this;
    std::shared_ptr<UIView> keep;
    // Climbs to the top without stopping at the first mark, so the last one found, the outermost,
    // wins. In marked A > unmarked B > marked C > this view, the pass starts at A. The strong
    // pointer keeps that ancestor alive during the pass, since subviews know it only weakly.
    for (auto cursor = superview_.lock(); cursor; cursor = cursor->superview_.lock()) {
        if (cursor->needsLayout_) {
            keep = cursor;
            root = cursor.get();
        }
    }
    // A starting view without a mark of its own still gets a pass when something below it is
    // marked.
    if (!root->needsLayout_ && !root->subtreeNeedsLayout_) return;
    detail::ViewTree::runPass(*root);
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translatesAutoresizingMask_) return;
    translatesAutoresizingMask_ = translates;
    detail::layoutTranslatesAutoresizingMaskDidChange(*this);
}

void UIView::boundsSizeDidChange(CGSize oldSize) {
    // Layout is only marked and waits for a pass, whereas autoresizing happens at once. The layer
    // must already hold the new size, because autoresizeSubviews() reads it from there.
    setNeedsLayout();
    if (autoresizesSubviews_) autoresizeSubviews(oldSize);
}

namespace {

// One axis of the autoresizing rule: the change of the superview's length is shared among the
// flexible parts (leading margin, length, trailing margin) in proportion to their lengths, or
// evenly when those are all zero.
void resizeAxis(CGFloat& origin, CGFloat& length, CGFloat oldSuper, CGFloat newSuper, bool flexLead, bool flexSize,
                bool flexTrail) {
    // With a superview going from 100 to 140, origin 20 and length 30, the trailing margin is 50.
    // If length and trailing margin are flexible, the 40 is split 30 : 50, so the length grows by
    // 15 to 45 and the margin by 25 to 75.
    const CGFloat delta = newSuper - oldSuper;
    const int count = int(flexLead) + int(flexSize) + int(flexTrail);
    if (delta == 0 || count == 0) return;
    // Negative parts count as 0, so a view hanging over an edge does not give that margin a share
    // with the wrong sign.
    const CGFloat lead = std::max<CGFloat>(origin, 0);
    const CGFloat size = std::max<CGFloat>(length, 0);
    const CGFloat trail = std::max<CGFloat>(oldSuper - (origin + length), 0);
    const CGFloat sum = (flexLead ? lead : 0) + (flexSize ? size : 0) + (flexTrail ? trail : 0);
    auto share = [&](bool flexible, CGFloat part) -> CGFloat {
        if (!flexible) return 0;
        // The even split avoids a division by zero and lets a view grow from nothing: zero length
        // in a zero superview that becomes 320 takes all 320 if only its length is flexible.
        return sum > 0 ? delta * part / sum : delta / count;
    };
    // The trailing share is not stored anywhere; it is what remains after origin and length.
    origin += share(flexLead, lead);
    length += share(flexSize, size);
    // Fixed margins may need more room than is left: length 50 at origin 25, with the superview
    // shrinking from 100 to 20, would give -30. A negative length would be standardised into a
    // frame on the other side of its origin.
    if (length < 0) length = 0;
}

} // namespace

void UIView::autoresizeSubviews(CGSize oldSize) {
    const CGSize newSize = bounds().size;
    // A copy, because setFrame() is virtual and an override may change the subviews.
    const auto subviews = subviews_;
    for (const auto& subview : subviews) {
        const UIViewAutoresizing mask = subview->autoresizingMask_;
        if (mask.isEmpty() || !subview->translatesAutoresizingMask_) continue;
        CGRect f = subview->frame();
        resizeAxis(f.origin.x, f.size.width, oldSize.width, newSize.width,
                   mask.contains(UIViewAutoresizing::flexibleLeftMargin()), mask.contains(UIViewAutoresizing::flexibleWidth()),
                   mask.contains(UIViewAutoresizing::flexibleRightMargin()));
        resizeAxis(f.origin.y, f.size.height, oldSize.height, newSize.height,
                   mask.contains(UIViewAutoresizing::flexibleTopMargin()), mask.contains(UIViewAutoresizing::flexibleHeight()),
                   mask.contains(UIViewAutoresizing::flexibleBottomMargin()));
        // A subview whose size changes autoresizes its own subviews in turn, so the change travels
        // down the tree within this call.
        subview->setFrame(f);
    }
}

// MARK: Direction, traits, margins, safe area

void UIView::setSemanticContentAttribute(UISemanticContentAttribute attribute) {
    // Comes before the equality test, so that setting even the current value keeps appearance
    // proxies off.
    noteExplicitValue("semanticContentAttribute");
    if (attribute == semanticContentAttribute_) return;
    semanticContentAttribute_ = attribute;
    detail::layoutDirectionDidChange(*this);
    setNeedsLayout();
}

UIUserInterfaceLayoutDirection UIView::userInterfaceLayoutDirection(UISemanticContentAttribute attribute) {
    switch (attribute) {
    case UISemanticContentAttribute::forceRightToLeft:
        return UIUserInterfaceLayoutDirection::rightToLeft;
    case UISemanticContentAttribute::forceLeftToRight:
    case UISemanticContentAttribute::playback:
    case UISemanticContentAttribute::spatial:
        return UIUserInterfaceLayoutDirection::leftToRight;
    case UISemanticContentAttribute::unspecified:
        break;
    }
    return detail::applicationLayoutDirection();
}

UIUserInterfaceLayoutDirection UIView::effectiveUserInterfaceLayoutDirection() const {
    if (semanticContentAttribute_ != UISemanticContentAttribute::unspecified) {
        return userInterfaceLayoutDirection(semanticContentAttribute_);
    }
    // Unlike the static function, an unspecified attribute asks the view's traits first and the
    // application only after them.
    switch (traitCollection_.layoutDirection) {
    case UITraitEnvironmentLayoutDirection::leftToRight:
        return UIUserInterfaceLayoutDirection::leftToRight;
    case UITraitEnvironmentLayoutDirection::rightToLeft:
        return UIUserInterfaceLayoutDirection::rightToLeft;
    case UITraitEnvironmentLayoutDirection::unspecified:
        break;
    }
    return detail::applicationLayoutDirection();
}

UIEdgeInsets UIView::layoutMargins() const {
    // Margins are stored as leading and trailing, so left and right swap by themselves when the
    // direction changes.
    return edgeInsets(directionalLayoutMargins_, effectiveUserInterfaceLayoutDirection());
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
    if (effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft) {
        // From right to left the leading side is the right one: left 10 and right 20 are stored as
        // leading 20 and trailing 10.
        setDirectionalLayoutMargins({margins.top, margins.right, margins.bottom, margins.left});
    } else {
        setDirectionalLayoutMargins({margins.top, margins.left, margins.bottom, margins.right});
    }
}

void UIView::setDirectionalLayoutMargins(const NSDirectionalEdgeInsets& margins) {
    if (margins == directionalLayoutMargins_) return;
    directionalLayoutMargins_ = margins;
    // The view's own hook, which already sees the new margins; the detail function of the same
    // name below tells the layout layer.
    layoutMarginsDidChange();
    detail::layoutMarginsDidChange(*this);
    setNeedsLayout();
}

void UIView::setPreservesSuperviewLayoutMargins(bool preserves) {
    if (preserves == preservesSuperviewLayoutMargins_) return;
    preservesSuperviewLayoutMargins_ = preserves;
    // The stored margins keep their values here, so the view's own layoutMarginsDidChange() hook
    // is not called.
    detail::layoutMarginsDidChange(*this);
    setNeedsLayout();
}

void UIView::setInsetsLayoutMarginsFromSafeArea(bool insets) {
    if (insets == insetsLayoutMarginsFromSafeArea_) return;
    insetsLayoutMarginsFromSafeArea_ = insets;
    detail::layoutMarginsDidChange(*this);
    setNeedsLayout();
}

UIEdgeInsets UIView::safeAreaInsets() const {
    // A window has no window of its own, so it has to measure against itself.
    const UIWindow* window = isWindow_ ? static_cast<const UIWindow*>(this) : nullptr;
    std::shared_ptr<UIWindow> keep;
    if (!window) {
        keep = window_.lock();
        window = keep.get();
    }
    if (!window) return {};
    const UIEdgeInsets& insets = window->environmentSafeAreaInsets();
    if (insets == UIEdgeInsets::zero()) return {};
    const CGRect windowBounds = window->bounds();
    const CGRect rect = window == this ? windowBounds : convert(bounds(), window);
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    auto clamp = [](CGFloat value, CGFloat limit) { return std::clamp<CGFloat>(value, 0, std::max<CGFloat>(limit, 0)); };
    // Each side is the depth to which the unsafe strip reaches into the view. With a top inset of
    // 50, a view at y 20 and 100 high gets 30, one at y 60 gets 0, and one at y 0 that is only 30
    // high gets 30.
    return {
        clamp(windowBounds.minY() + insets.top - rect.minY(), rect.height()),
        clamp(windowBounds.minX() + insets.left - rect.minX(), rect.width()),
        clamp(rect.maxY() - (windowBounds.maxY() - insets.bottom), rect.height()),
        clamp(rect.maxX() - (windowBounds.maxX() - insets.right), rect.width()),
    };
}

// MARK: Interactions, editing

void UIView::addInteraction(const std::shared_ptr<UIInteraction>& interaction) {
    if (!interaction || std::find(interactions_.begin(), interactions_.end(), interaction) != interactions_.end()) return;
    auto self = std::static_pointer_cast<UIView>(shared_from_this());
    // An interaction belongs to one view at a time, so it leaves the old one, with that view's
    // callbacks, before it joins this one.
    if (auto old = interaction->view()) old->removeInteraction(interaction);
    interaction->willMove(self);
    interactions_.push_back(interaction);
    interaction->didMove(self);
}

void UIView::removeInteraction(const std::shared_ptr<UIInteraction>& interaction) {
    const auto at = std::find(interactions_.begin(), interactions_.end(), interaction);
    if (at == interactions_.end()) return;
    // The argument may refer to the very element of interactions_ that is erased below; the copy
    // keeps the interaction alive for didMove().
    const std::shared_ptr<UIInteraction> keep = interaction;
    keep->willMove(nullptr);
    interactions_.erase(at);
    keep->didMove(nullptr);
}

bool UIView::endEditing(bool force) {
    const std::shared_ptr<UIWindow> window =
        isWindow_ ? std::static_pointer_cast<UIWindow>(shared_from_this()) : this->window();
    if (!window) return false;
    const std::shared_ptr<UIResponder> first = window->firstResponder();
    // The cast gives null both without a first responder and for one that is not a view, such as a
    // controller; either way there is nothing to end here.
    const auto* view = dynamic_cast<const UIView*>(first.get());
    // Only a first responder inside this view's tree is this view's to end.
    if (view == nullptr || !view->isDescendant(*this)) return false;
    return resign(*first, force);
}

// MARK: Appearance proxies

void UIView::noteExplicitValue(std::string_view property) {
    // Proxies write through the same setters, so values set while the registry is applying are not
    // recorded; otherwise a proxy's value would pass for the view's own. The second test keeps
    // each name in the list once.
    if (detail::AppearanceRegistry::isApplying() || hasExplicitValue(property)) return;
    explicitValues_.emplace_back(property);
}

bool UIView::hasExplicitValue(std::string_view property) const {
    return std::find(explicitValues_.begin(), explicitValues_.end(), property) != explicitValues_.end();
}

} // namespace UIKit
