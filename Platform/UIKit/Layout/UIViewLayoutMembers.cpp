/*
 * Implements the layout side of UIView: anchors, layout guides, constraints, fitting sizes and the
 * constraint-update flag. Guides and held constraints live in a ViewLayoutState reached through
 * ViewLayoutAccess, and a view may have none yet, so the queries and removals check for null.
 * Activating constraints, measuring and marking a view for update go to the shared LayoutEngine.
 * Anchors, system guides and addLayoutGuide() need a view owned by a shared_ptr, since they call
 * shared_from_this().
 */
#include "Platform/UIKit/Layout/Detail/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/Detail/SystemLayoutGuide.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutAccess.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutState.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>

namespace UIKit {

namespace {

using Attribute = NSLayoutConstraint::Attribute;

// Makes a new anchor on each call, with the view half of the reference filled and the guide half
// empty, the reverse of UILayoutGuide::reference(). A view not owned by a shared_ptr makes
// shared_from_this() throw std::bad_weak_ptr, so anchors cannot be requested in a view's
// constructor.
template <class Anchor>
std::shared_ptr<Anchor> anchor(UIView& view, Attribute attribute) {
    return std::make_shared<Anchor>(
        detail::LayoutItemReference{std::static_pointer_cast<UIView>(view.shared_from_this()), {}}, attribute);
}

detail::LayoutEngine& engine() { return detail::LayoutEngine::shared(); }

} // namespace

std::shared_ptr<NSLayoutXAxisAnchor> UIView::leadingAnchor() { return anchor<NSLayoutXAxisAnchor>(*this, Attribute::leading); }
std::shared_ptr<NSLayoutXAxisAnchor> UIView::trailingAnchor() { return anchor<NSLayoutXAxisAnchor>(*this, Attribute::trailing); }
std::shared_ptr<NSLayoutXAxisAnchor> UIView::leftAnchor() { return anchor<NSLayoutXAxisAnchor>(*this, Attribute::left); }
std::shared_ptr<NSLayoutXAxisAnchor> UIView::rightAnchor() { return anchor<NSLayoutXAxisAnchor>(*this, Attribute::right); }
std::shared_ptr<NSLayoutXAxisAnchor> UIView::centerXAnchor() { return anchor<NSLayoutXAxisAnchor>(*this, Attribute::centerX); }
std::shared_ptr<NSLayoutYAxisAnchor> UIView::topAnchor() { return anchor<NSLayoutYAxisAnchor>(*this, Attribute::top); }
std::shared_ptr<NSLayoutYAxisAnchor> UIView::bottomAnchor() { return anchor<NSLayoutYAxisAnchor>(*this, Attribute::bottom); }
std::shared_ptr<NSLayoutYAxisAnchor> UIView::centerYAnchor() { return anchor<NSLayoutYAxisAnchor>(*this, Attribute::centerY); }
std::shared_ptr<NSLayoutYAxisAnchor> UIView::firstBaselineAnchor() {
    return anchor<NSLayoutYAxisAnchor>(*this, Attribute::firstBaseline);
}
std::shared_ptr<NSLayoutYAxisAnchor> UIView::lastBaselineAnchor() {
    return anchor<NSLayoutYAxisAnchor>(*this, Attribute::lastBaseline);
}
std::shared_ptr<NSLayoutDimension> UIView::widthAnchor() { return anchor<NSLayoutDimension>(*this, Attribute::width); }
std::shared_ptr<NSLayoutDimension> UIView::heightAnchor() { return anchor<NSLayoutDimension>(*this, Attribute::height); }

std::shared_ptr<UILayoutGuide> UIView::layoutMarginsGuide() {
    detail::ViewLayoutState& state = detail::ViewLayoutAccess::state(*this);
    // Created on first use and then kept, so later calls return the same guide. It is stored apart
    // from `guides`, the list that layoutGuides() returns.
    if (!state.marginsGuide) {
        state.marginsGuide = detail::SystemLayoutGuide::make(detail::SystemLayoutGuide::Kind::layoutMargins,
                                                             std::static_pointer_cast<UIView>(shared_from_this()));
    }
    return state.marginsGuide;
}

std::shared_ptr<UILayoutGuide> UIView::safeAreaLayoutGuide() {
    detail::ViewLayoutState& state = detail::ViewLayoutAccess::state(*this);
    // Same create-once rule as layoutMarginsGuide(), with its own slot in the state.
    if (!state.safeAreaGuide) {
        state.safeAreaGuide = detail::SystemLayoutGuide::make(detail::SystemLayoutGuide::Kind::safeArea,
                                                              std::static_pointer_cast<UIView>(shared_from_this()));
    }
    return state.safeAreaGuide;
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    if (!guide) return;
    auto self = std::static_pointer_cast<UIView>(shared_from_this());
    // A guide has one owner at a time. If its former view is gone, owningView() is null and the
    // guide is added as if it were new.
    if (auto owner = guide->owningView()) {
        if (owner == self) return;
        // Must come before owningView_ is set: removeLayoutGuide() does nothing unless the guide
        // still names that view as its owner, and it clears owningView_ on its way out.
        owner->removeLayoutGuide(guide);
    }
    guide->owningView_ = self;
    detail::ViewLayoutAccess::state(*this).guides.push_back(guide);
}

void UIView::removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    detail::ViewLayoutState* state = detail::ViewLayoutAccess::existing(*this);
    // A guide that belongs to another view, or to none, is left alone.
    if (!guide || !state || guide->owningView().get() != this) return;
    // The caller's reference may be an entry of the very list erased from below, or the last
    // owner. This copy keeps the guide alive and valid to compare with until the end.
    const std::shared_ptr<UILayoutGuide> keep = guide;
    // The engine is told first, while the guide still names its owning view.
    engine().guideWillBeRemoved(*keep);
    keep->owningView_.reset();
    std::erase(state->guides, keep);
    setNeedsLayout();
}

std::vector<std::shared_ptr<UILayoutGuide>> UIView::layoutGuides() const {
    const detail::ViewLayoutState* state = detail::ViewLayoutAccess::existing(*this);
    // Returns a copy, so the caller may add or remove guides while looping over it.
    return state ? state->guides : std::vector<std::shared_ptr<UILayoutGuide>>{};
}

std::vector<std::shared_ptr<NSLayoutConstraint>> UIView::constraints() const {
    const detail::ViewLayoutState* state = detail::ViewLayoutAccess::existing(*this);
    return state ? state->held : std::vector<std::shared_ptr<NSLayoutConstraint>>{};
}

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    // Passes this view along with the constraint, and ignores null.
    if (constraint) engine().activate(*constraint, this);
}

void UIView::addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) addConstraint(constraint);
}

void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    const detail::ViewLayoutState* state = detail::ViewLayoutAccess::existing(*this);
    if (!constraint || !state) return;
    // Deactivates only a constraint this view holds; one held by another view stays active.
    if (std::find(state->held.begin(), state->held.end(), constraint) != state->held.end()) constraint->setActive(false);
}

void UIView::removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    // The result of constraints() can be passed straight in: it is a copy, so the loop is not
    // disturbed as `held` changes.
    for (const auto& constraint : constraints) removeConstraint(constraint);
}

CoreGraphics::CGSize UIView::systemLayoutSizeFitting(CoreGraphics::CGSize targetSize) {
    // Uses the fitting level on both axes, so the target size is only a weak wish that stronger
    // constraints override.
    return systemLayoutSizeFitting(targetSize, UILayoutPriority::fittingSizeLevel(), UILayoutPriority::fittingSizeLevel());
}

CoreGraphics::CGSize UIView::systemLayoutSizeFitting(CoreGraphics::CGSize targetSize, UILayoutPriority horizontal,
                                                     UILayoutPriority vertical) {
    return engine().fittingSize(*this, targetSize, horizontal, vertical);
}

// Meant as a targetSize: zero asks for the smallest size the constraints allow, the large value
// below for the largest.
CoreGraphics::CGSize UIView::layoutFittingCompressedSize() { return {0, 0}; }
CoreGraphics::CGSize UIView::layoutFittingExpandedSize() { return {10000000, 10000000}; }

// Clearing the flag ends the request; were it left set, every later updateConstraintsIfNeeded()
// would run the update again.
void UIView::updateConstraints() { needsUpdateConstraints_ = false; }
void UIView::setNeedsUpdateConstraints() { engine().setNeedsUpdateConstraints(*this); }
bool UIView::needsUpdateConstraints() const { return needsUpdateConstraints_; }
void UIView::updateConstraintsIfNeeded() {
    // Acts on this view alone and does not visit subviews.
    if (needsUpdateConstraints_) updateConstraints();
}

} // namespace UIKit
