/*
 * Turns an ordered list of views into layout constraints along one axis and across it. Setters and
 * list edits place no constraints themselves: they store the new state and mark the arrangement
 * stale. The next updateConstraints then has rebuild throw away the stack's own constraints and
 * spacer guides and make them again from the current state. The edge helper translates
 * axis-relative sides into anchors, so one set of rules serves rows and columns.
 */
#include "Platform/UIKit/StackView/UIStackView.hpp"

#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;
using Relation = NSLayoutConstraint::Relation;

// The stack's own constraints and the space between views sit below the fitting priority, so the
// stack hugs its content on the cross axis unless something else decides.
constexpr float canvasFitPriority = 49;

// Sides named relative to the axis. In a horizontal stack lead is the leading anchor and crossLead
// the top one; in a vertical stack lead is the top anchor and crossLead the leading one.
enum class Edge { lead, trail, mainSize, crossLead, crossTrail, crossCenter, crossSize };

// An edge of a view or guide along the stack's axes.
template <class Item>
std::shared_ptr<NSLayoutAnchor> edge(Item& item, Edge e, bool horizontal) {
    switch (e) {
    case Edge::lead:
        // Horizontal and vertical anchors have different types, so one branch is converted to the
        // base pointer to give the conditional a common type.
        return horizontal ? std::shared_ptr<NSLayoutAnchor>(item.leadingAnchor()) : item.topAnchor();
    case Edge::trail:
        return horizontal ? std::shared_ptr<NSLayoutAnchor>(item.trailingAnchor()) : item.bottomAnchor();
    case Edge::mainSize:
        return horizontal ? item.widthAnchor() : item.heightAnchor();
    case Edge::crossLead:
        return horizontal ? std::shared_ptr<NSLayoutAnchor>(item.topAnchor()) : item.leadingAnchor();
    case Edge::crossTrail:
        return horizontal ? std::shared_ptr<NSLayoutAnchor>(item.bottomAnchor()) : item.trailingAnchor();
    case Edge::crossCenter:
        return horizontal ? std::shared_ptr<NSLayoutAnchor>(item.centerYAnchor()) : item.centerXAnchor();
    case Edge::crossSize:
        return horizontal ? item.heightAnchor() : item.widthAnchor();
    }
    return nullptr;
}

} // namespace

UIStackView::UIStackView() = default;

UIStackView::UIStackView(const CoreGraphics::CGRect& frame) : UIView(frame) {}

UIStackView::UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews) : arranged_(std::move(arrangedSubviews)) {
    // Null entries go at once, so arrangedSubviews() holds none even before setUp has run.
    std::erase(arranged_, nullptr);
}

void UIStackView::setUp() {
    UIView::setUp();
    // Views given to the initializer become subviews now that the stack can be their superview.
    auto initial = std::move(arranged_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before the views
    // are added again.
    arranged_.clear();
    // Adding one by one also settles duplicates, with the last position winning: a, b, a ends as
    // b, a.
    for (const auto& view : initial) addArrangedSubview(view);
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    invalidateArrangement();
}

void UIStackView::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    invalidateArrangement();
}

void UIStackView::setDistribution(Distribution distribution) {
    if (distribution == distribution_) return;
    distribution_ = distribution;
    invalidateArrangement();
}

void UIStackView::setSpacing(CGFloat spacing) {
    // NaN differs from itself, so without the finite check it would pass as a change and reach the
    // constraints.
    if (!std::isfinite(spacing) || spacing == spacing_) return;
    spacing_ = spacing;
    invalidateArrangement();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& afterView) {
    if (!afterView || std::isnan(spacing)) return;
    // The old entry is erased first, so a view has at most one. Passing spacingUseDefault or an
    // infinity stops there and puts the view back on the common spacing; NaN has already returned
    // and leaves the old entry alone.
    std::erase_if(customSpacings_, [&](const auto& entry) { return entry.first == afterView.get(); });
    if (spacing != spacingUseDefault && std::isfinite(spacing)) customSpacings_.emplace_back(afterView.get(), spacing);
    invalidateArrangement();
}

CGFloat UIStackView::customSpacing(const std::shared_ptr<UIView>& afterView) const {
    for (const auto& [view, spacing] : customSpacings_) {
        if (view == afterView.get()) return spacing;
    }
    return spacingUseDefault;
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    if (relative == layoutMarginsRelative_) return;
    layoutMarginsRelative_ = relative;
    invalidateArrangement();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) { insertArrangedSubview(view, arranged_.size()); }

// Inserting a view that is already arranged moves it. The index counts positions after its removal
// and is clamped to the end: with a, b, c, inserting a at 2 gives b, c, a. Its custom spacing
// survives the move, because only the list entry is erased.
void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, size_t index) {
    if (!view || view.get() == this) return;
    std::erase(arranged_, view);
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    // Constraints derived from the view's frame would compete with the ones the stack makes for
    // it.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A view that is already a subview keeps its place among the subviews, so drawing order and
    // arrangement order can differ.
    if (view->superview().get() != this) addSubview(view);
    invalidateArrangement();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    const auto at = std::find(arranged_.begin(), arranged_.end(), view);
    if (at == arranged_.end()) return;
    arranged_.erase(at);
    // The key is a raw pointer that keeps no view alive, so the entry leaves with the view.
    std::erase_if(customSpacings_, [&](const auto& entry) { return entry.first == view.get(); });
    invalidateArrangement();
}

// Without this step the stack would go on making constraints for a view that is no longer inside
// it. A subview that was not arranged passes through with no rebuild.
void UIStackView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    removeArrangedSubview(subview);
    UIView::willRemoveSubview(subview);
}

// Several changes before the next pass cost one rebuild, since each only sets the same flag.
void UIStackView::invalidateArrangement() {
    needsRebuild_ = true;
    setNeedsUpdateConstraints();
}

void UIStackView::updateConstraints() {
    if (needsRebuild_) rebuild();
    UIView::updateConstraints();
}

void UIStackView::rebuild() {
    // Cleared before the work, so a change reported during the rebuild leaves the flag set for a
    // later pass.
    needsRebuild_ = false;
    // The old constraints refer to the spacer guides, so they are deactivated before the guides
    // are removed.
    NSLayoutConstraint::deactivate(owned_);
    owned_.clear();
    for (const auto& spacer : spacers_) removeLayoutGuide(spacer);
    spacers_.clear();
    if (arranged_.empty()) return;

    const bool horizontal = axis_ == UILayoutConstraintAxis::horizontal;
    const std::shared_ptr<UILayoutGuide> margins = layoutMarginsRelative_ ? layoutMarginsGuide() : nullptr;
    auto box = [&](Edge e) { return margins ? edge(*margins, e, horizontal) : edge(*this, e, horizontal); };
    auto of = [&](UIView& view, Edge e) { return edge(view, e, horizontal); };
    // Collects a constraint in owned_ without activating it. A null second anchor relates the
    // first to the constant alone, as for a size of 0.
    auto add = [&](const std::shared_ptr<NSLayoutAnchor>& a, Relation relation, const std::shared_ptr<NSLayoutAnchor>& b,
                   CGFloat constant, const char* identifier, float priority = 1000) {
        auto constraint = detail::relateAnchors(*a, relation, b.get(), constant);
        constraint->setIdentifier(identifier);
        constraint->setPriority(UILayoutPriority(priority));
        owned_.push_back(std::move(constraint));
    };

    // Main axis: visible views chained from the leading edge to the trailing edge.
    UIView* previous = nullptr;
    UIView* firstVisible = nullptr;
    for (const auto& view : arranged_) {
        // A hidden view gets size 0 at the trailing edge of the last visible view and does not
        // become previous. With A, hidden B, C and a spacing of 8, C starts 8 after A, so the gap
        // around B is not counted twice.
        if (view->isHidden()) {
            add(of(*view, Edge::mainSize), Relation::equal, nullptr, 0, "UISV-hiding");
            add(of(*view, Edge::lead), Relation::equal, previous ? of(*previous, Edge::trail) : box(Edge::lead), 0,
                "UISV-hiding");
            continue;
        }
        if (!previous) {
            add(of(*view, Edge::lead), Relation::equal, box(Edge::lead), 0, "UISV-canvas-connection");
            firstVisible = view.get();
        } else {
            // The gap belongs to the visible view before it: with a spacing of 8 and a custom 20
            // after A, the gap after A is 20 and the others stay 8. A hidden view's custom spacing
            // has no effect.
            const CGFloat custom = customSpacing(std::static_pointer_cast<UIView>(previous->shared_from_this()));
            const CGFloat gap = custom == spacingUseDefault ? spacing_ : custom;
            if (distribution_ == Distribution::equalSpacing) {
                // A spacer guide per gap; the gaps are equal and at least the spacing.
                auto spacer = std::make_shared<UILayoutGuide>();
                spacer->setIdentifier("UISV-distributing");
                addLayoutGuide(spacer);
                add(edge(*spacer, Edge::lead, horizontal), Relation::equal, of(*previous, Edge::trail), 0,
                    "UISV-distributing-edge");
                add(edge(*spacer, Edge::trail, horizontal), Relation::equal, of(*view, Edge::lead), 0,
                    "UISV-distributing-edge");
                add(edge(*spacer, Edge::mainSize, horizontal), Relation::greaterThanOrEqual, nullptr, gap, "UISV-spacing");
                // Tying each later spacer to the first makes all gaps equal, so the largest
                // minimum rules: gaps of at least 8 and 20 both become at least 20.
                if (!spacers_.empty()) {
                    add(edge(*spacer, Edge::mainSize, horizontal), Relation::equal,
                        edge(*spacers_.front(), Edge::mainSize, horizontal), 0, "UISV-fill-equally");
                }
                spacers_.push_back(std::move(spacer));
            } else {
                add(of(*view, Edge::lead), Relation::equal, of(*previous, Edge::trail), gap, "UISV-spacing");
            }
            // Each later visible view matches the first one. In a width of 320 with three views
            // and a spacing of 10, each gets (320 - 20) / 3 = 100. Hidden views stay out, or their
            // zero size would spread to the rest.
            if (distribution_ == Distribution::fillEqually) {
                add(of(*view, Edge::mainSize), Relation::equal, of(*firstVisible, Edge::mainSize), 0, "UISV-fill-equally");
            }
        }
        previous = view.get();
    }
    // Closes the chain. When all views are hidden, previous is null and the stack's size along the
    // axis is left to other constraints.
    if (previous) add(of(*previous, Edge::trail), Relation::equal, box(Edge::trail), 0, "UISV-canvas-connection");

    // Cross axis: every arranged view, hidden or not, by the alignment.
    for (const auto& view : arranged_) {
        // Fill pins both sides. The other alignments pin one line and use an inequality to keep
        // the view from sticking out of the box.
        switch (alignment_) {
        case Alignment::fill:
            add(of(*view, Edge::crossLead), Relation::equal, box(Edge::crossLead), 0, "UISV-alignment");
            add(of(*view, Edge::crossTrail), Relation::equal, box(Edge::crossTrail), 0, "UISV-alignment");
            break;
        case Alignment::leading:
            add(of(*view, Edge::crossLead), Relation::equal, box(Edge::crossLead), 0, "UISV-alignment");
            add(of(*view, Edge::crossTrail), Relation::lessThanOrEqual, box(Edge::crossTrail), 0, "UISV-spanning-boundary");
            break;
        case Alignment::trailing:
            add(of(*view, Edge::crossTrail), Relation::equal, box(Edge::crossTrail), 0, "UISV-alignment");
            add(of(*view, Edge::crossLead), Relation::greaterThanOrEqual, box(Edge::crossLead), 0, "UISV-spanning-boundary");
            break;
        case Alignment::center:
            add(of(*view, Edge::crossCenter), Relation::equal, box(Edge::crossCenter), 0, "UISV-alignment");
            // One boundary is enough here: the view is centred, so if its lead side is inside, the
            // trail side is too.
            add(of(*view, Edge::crossLead), Relation::greaterThanOrEqual, box(Edge::crossLead), 0, "UISV-spanning-boundary");
            break;
        }
    }
    // Inequalities alone would let the stack be larger than its content. The weak pull toward 0
    // shrinks it until the largest view stops it: heights of 20 and 44 give 44. Fill needs no
    // pull, since both sides are pinned.
    if (alignment_ != Alignment::fill) {
        add(box(Edge::crossSize), Relation::equal, nullptr, 0, "UISV-canvas-fit", canvasFitPriority);
    }
    // Activated last, when each view and spacer guide the constraints name already belongs to the
    // stack.
    NSLayoutConstraint::activate(owned_);
}

} // namespace UIKit
