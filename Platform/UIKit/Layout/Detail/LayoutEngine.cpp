/*
 * Turns constraints, fixed frames, intrinsic sizes and guide insets into equations of one solver
 * shared by all views, and writes the solved rectangles back as bounds and centers. Active
 * constraints enter the solver at once, while changes to frames, sizes and insets only mark an
 * item dirty and queue it. A solve first flushes those queues, then reads the solver and writes
 * frames, and repeats while the rereading changed an equation. The queues and the items'
 * constraint lists hold raw pointers, so the removal hooks must run before a view's state or a
 * guide goes away.
 */
#include "Platform/UIKit/Layout/Detail/LayoutEngine.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutItem.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutAccess.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutState.hpp"
#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace UIKit::detail {

namespace {

using Attribute = NSLayoutConstraint::Attribute;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Layout::Constraint;
using Layout::Expression;
using Layout::Strength;

// Just under the required 1000: a constraint that cannot be met is added again at this strength,
// where it still pulls hard but gives way to the required ones.
constexpr double brokenPriority = 999;
// Rounds of solve, write and reread in one pass (a wrapping text settles in two).
constexpr int maximumRounds = 8;

bool isRequired(UILayoutPriority priority) { return priority.rawValue >= 1000; }

bool usesDirection(Attribute attribute) { return attribute == Attribute::leading || attribute == Attribute::trailing; }

// The attribute's value as an expression of the item's variables; in a mirrored constraint every
// horizontal position is negated and leading is the right edge.
Expression attributeExpression(const LayoutItem& item, Attribute attribute, bool mirrored) {
    switch (attribute) {
    case Attribute::left:
        return Expression(item.minX);
    case Attribute::right:
        return item.minX + Expression(item.width);
    case Attribute::leading:
        // Negating positions lets a constant keep its sign in both directions. With a superview
        // from 0 to 320, leading = superview leading + 16 becomes -(x + width) = -320 + 16, which
        // puts the right edge at 304, 16 points inside.
        return mirrored ? -(item.minX + Expression(item.width)) : Expression(item.minX);
    case Attribute::trailing:
        return mirrored ? -Expression(item.minX) : item.minX + Expression(item.width);
    case Attribute::centerX:
        return mirrored ? -(item.minX + item.width * 0.5) : item.minX + item.width * 0.5;
    case Attribute::top:
        return Expression(item.minY);
    // Both baselines are taken to be the bottom edge.
    case Attribute::bottom:
    case Attribute::firstBaseline:
    case Attribute::lastBaseline:
        return item.minY + Expression(item.height);
    case Attribute::centerY:
        return item.minY + item.height * 0.5;
    case Attribute::width:
        return Expression(item.width);
    case Attribute::height:
        return Expression(item.height);
    case Attribute::notAnAttribute:
        break;
    }
    return Expression(0.0);
}

Layout::Relation solverRelation(NSLayoutConstraint::Relation relation) {
    switch (relation) {
    case NSLayoutConstraint::Relation::lessThanOrEqual:
        return Layout::Relation::lessThanOrEqual;
    case NSLayoutConstraint::Relation::greaterThanOrEqual:
        return Layout::Relation::greaterThanOrEqual;
    case NSLayoutConstraint::Relation::equal:
        break;
    }
    return Layout::Relation::equal;
}

bool isRightToLeft(const LayoutItemReference& reference) {
    const auto view = reference.owningView();
    return view && view->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
}

// The nearest view that is an ancestor of (or is) both.
UIView* commonAncestor(UIView* a, UIView* b) {
    // With no second view the first is its own answer, so a plain width constraint is held by the
    // view it sizes. Otherwise the walk climbs from `a` until it meets a view that contains `b`,
    // and gives null when the two are in separate trees.
    if (!b || a == b) return a;
    for (UIView* cursor = a; cursor;) {
        if (b->isDescendant(*cursor)) return cursor;
        auto superview = cursor->superview();
        cursor = superview.get();
    }
    return nullptr;
}

LayoutItem* existingItem(const LayoutItemReference& reference) {
    // The result is null when the item is gone or its view has no layout state, which happens
    // during teardown, so callers must check it.
    if (auto guide = reference.guide.lock()) return ViewLayoutAccess::guideItem(*guide);
    if (auto view = reference.view.lock()) {
        ViewLayoutState* state = ViewLayoutAccess::existing(*view);
        return state ? &state->item : nullptr;
    }
    return nullptr;
}

// The view's rectangle before its transform, in its superview's coordinates.
CGRect untransformedFrame(const UIView& view) {
    // Worked out from bounds, center and anchor, because these do not change with a transform. A
    // center of (100, 50), a size of 80 by 20 and an anchor of 0.5 give the origin (60, 40).
    const CGSize size = view.bounds().size;
    const CGPoint anchor = view.layer().anchorPoint();
    const CGPoint center = view.center();
    return {center.x - anchor.x * size.width, center.y - anchor.y * size.height, size.width, size.height};
}

// Solver noise (99.99999999) dropped so that hand-worked frames compare exactly.
double clean(double value) {
    const double rounded = std::round(value);
    // Adding 0.0 turns a negative zero, which rounding -0.00000001 gives, into a plain zero.
    // Values further than 1e-7 from a whole number, such as 33.3333, pass unchanged, and so do
    // infinities and NaN.
    return std::fabs(value - rounded) < 1e-7 ? rounded + 0.0 : value;
}

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

const Foundation::OSLog& constraintsLog() {
    static const Foundation::OSLog log("UIKit", "LayoutConstraints");
    return log;
}

} // namespace

LayoutEngine& LayoutEngine::shared() {
    // Never destroyed: views that outlive static destruction still tell it they go.
    static LayoutEngine* const engine = new LayoutEngine();
    return *engine;
}

// MARK: Constraints

void LayoutEngine::activate(NSLayoutConstraint& constraint, UIView* holderHint) {
    // A second activation must stop here, or the constraint would be put into the solver and the
    // lists twice.
    if (constraint.active_) return;
    const bool hasSecond = constraint.secondAttribute_ != Attribute::notAnAttribute;
    auto gone = [](const LayoutItemReference& r) { return r.view.expired() && r.guide.expired(); };
    // A constraint that outlived its views has nothing to act on.
    if (gone(constraint.first_) || (hasSecond && gone(constraint.second_))) return;
    const auto firstOwner = constraint.first_.owningView();
    const auto secondOwner = hasSecond ? constraint.second_.owningView() : nullptr;
    UIView* holder = firstOwner ? commonAncestor(firstOwner.get(), secondOwner.get()) : nullptr;
    if (!holder || (hasSecond && !secondOwner)) {
        const auto first = constraint.firstAnchor();
        const auto second = constraint.secondAnchor();
        std::string message = "Unable to activate constraint with anchors " +
                              (first ? first->debugDescription() : std::string("(none)"));
        if (second) message += " and " + second->debugDescription();
        message += " because they have no common ancestor.  Does the constraint or its anchors reference items in "
                   "different view hierarchies?  That's illegal.";
        Base::preconditionFailure(message);
        // Nothing has been changed up to this point, so a constraint that fails the check stays
        // inactive with no trace in the solver.
        return;
    }
    // The caller's choice of holder is taken only if it contains both items; otherwise the nearest
    // common ancestor stays the holder.
    if (holderHint && holderHint != holder && firstOwner->isDescendant(*holderHint) &&
        (!secondOwner || secondOwner->isDescendant(*holderHint))) {
        holder = holderHint;
    }
    LayoutItem* first = constraint.first_.item();
    LayoutItem* second = hasSecond ? constraint.second_.item() : nullptr;
    if (!first || (hasSecond && !second)) return;
    // Both items join the layout before the equation is added, which also queues the pins of their
    // superviews. Without those the solver would have nothing to tie the positions to.
    involve(*first);
    if (second) involve(*second);

    // The direction comes from the first item's view alone and is kept in the constraint;
    // directionDidChange later looks for constraints by that same first item.
    constraint.mirrored_ = (usesDirection(constraint.firstAttribute_) || usesDirection(constraint.secondAttribute_)) &&
                           isRightToLeft(constraint.first_);
    install(constraint);
    constraint.active_ = true;
    const auto holderRef = std::static_pointer_cast<UIView>(holder->shared_from_this());
    constraint.holder_ = holderRef;
    // The holder's list owns the constraint. The items' lists below are raw pointers, so
    // deactivate has to clear them before the last owner lets go.
    ViewLayoutAccess::state(*holder).held.push_back(constraint.shared_from_this());
    first->constraints.push_back(&constraint);
    // A constraint within one item, such as width equal to height, is listed once.
    if (second && second != first) second->constraints.push_back(&constraint);
    holder->setNeedsLayout();
}

void LayoutEngine::deactivate(NSLayoutConstraint& constraint) {
    if (!constraint.active_) return;
    // Erasing the constraint from the holder's list may drop its last owner, so this reference
    // keeps it alive to the end. Locking the weak pointer gives null for an object already being
    // destroyed, where shared_from_this would throw.
    const std::shared_ptr<NSLayoutConstraint> keep = constraint.weak_from_this().lock();
    uninstall(constraint);
    constraint.active_ = false;
    for (const LayoutItemReference* reference : {&constraint.first_, &constraint.second_}) {
        if (LayoutItem* item = existingItem(*reference)) std::erase(item->constraints, &constraint);
    }
    if (auto holder = constraint.holder_.lock()) {
        if (ViewLayoutState* state = ViewLayoutAccess::existing(*holder)) {
            std::erase_if(state->held, [&](const auto& held) { return held.get() == &constraint; });
        }
        holder->setNeedsLayout();
    }
    constraint.holder_.reset();
}

void LayoutEngine::install(NSLayoutConstraint& constraint) {
    const LayoutItem* first = existingItem(constraint.first_);
    const LayoutItem* second = existingItem(constraint.second_);
    if (!first) return;
    // The equation is first - second * multiplier - constant, compared with zero. For width = 0.5
    // * other width + 10 that is width - 0.5 * other - 10 = 0, so the solver holds the constant
    // with its sign reversed.
    Expression expression = attributeExpression(*first, constraint.firstAttribute_, constraint.mirrored_);
    if (second) {
        expression -= attributeExpression(*second, constraint.secondAttribute_, constraint.mirrored_) *
                      constraint.multiplier_;
    }
    expression -= Expression(constraint.constant_);
    const double priority = std::clamp<double>(constraint.priority_.rawValue, 1, 1000);
    Constraint solverConstraint(std::move(expression), solverRelation(constraint.relation_), Strength(priority));
    // Each install tries the full priority again, so a constraint broken earlier recovers if what
    // it fought with has gone.
    constraint.broken_ = false;
    try {
        solver_.addConstraint(solverConstraint);
    } catch (const Layout::UnsatisfiableConstraint&) {
        logConflict(constraint);
        solverConstraint = solverConstraint.withStrength(Strength(brokenPriority));
        solver_.addConstraint(solverConstraint);
        constraint.broken_ = true;
    }
    // This is the constraint as the solver accepted it, perhaps weakened; uninstall and
    // constantDidChange need exactly this one to find it again.
    constraint.solverConstraint_ = solverConstraint;
    changed_ = true;
}

// Takes only the equation out. The constraint stays active and in its lists, so that callers can
// change a property and install it again; calling this twice does no harm.
void LayoutEngine::uninstall(NSLayoutConstraint& constraint) {
    if (!constraint.solverConstraint_) return;
    if (solver_.hasConstraint(*constraint.solverConstraint_)) solver_.removeConstraint(*constraint.solverConstraint_);
    constraint.solverConstraint_.reset();
    changed_ = true;
}

void LayoutEngine::constantDidChange(NSLayoutConstraint& constraint) {
    if (!constraint.active_ || !constraint.solverConstraint_) return;
    try {
        // The sign is reversed because install subtracts the constant from the expression.
        solver_.updateConstant(*constraint.solverConstraint_, -constraint.constant_);
    } catch (const Layout::UnsatisfiableConstraint&) {
        // The solver kept the old constant: hold the new one as a broken constraint.
        uninstall(constraint);
        install(constraint);
    }
    changed_ = true;
    if (auto holder = constraint.holder_.lock()) holder->setNeedsLayout();
}

void LayoutEngine::priorityDidChange(NSLayoutConstraint& constraint, UILayoutPriority) {
    if (!constraint.active_) return;
    // The strength is built into the solver's constraint, so a new priority needs a new equation.
    // The constraint must already carry the new value when this is called, since install reads it
    // from there.
    uninstall(constraint);
    install(constraint);
    if (auto holder = constraint.holder_.lock()) holder->setNeedsLayout();
}

void LayoutEngine::logConflict(const NSLayoutConstraint& constraint) {
    // Each constraint is reported once, however often it is installed again; the cast is there
    // only to set that mark.
    if (constraint.conflictLogged_) return;
    const_cast<NSLayoutConstraint&>(constraint).conflictLogged_ = true;
    // The required constraints around the same items, which the broken one fights with.
    std::string others;
    for (const LayoutItemReference* reference : {&constraint.first_, &constraint.second_}) {
        const LayoutItem* item = existingItem(*reference);
        if (!item) continue;
        for (const NSLayoutConstraint* other : item->constraints) {
            // Optional and broken constraints are left out, since they give way and cannot be what
            // the new one fights with.
            if (other == &constraint || !isRequired(other->priority_) || other->broken_) continue;
            const std::string line = "\n    " + other->debugDescription();
            // A constraint between the two items is in both of their lists, so lines already
            // present are not repeated.
            if (others.find(line) == std::string::npos) others += line;
        }
        if (item->view && item->view->translatesAutoresizingMaskIntoConstraints()) {
            others += "\n    <NSAutoresizingMaskLayoutConstraint " + reference->debugName() + " (its frame)>";
        }
    }
    const std::string message = "Unable to simultaneously satisfy constraints.\n    Probably at least one of the "
                                "constraints in the following list is one you don't want." +
                                others + "\n    " + constraint.debugDescription() +
                                "\nWill attempt to recover by breaking constraint \n" + constraint.debugDescription();
    Foundation::os_log("%{public}@", constraintsLog(), Foundation::OSLogType::error, message);
}

// MARK: Items

void LayoutEngine::involve(LayoutItem& item) {
    // Brings an item into the layout, and with it every view above it. The flag is set before
    // climbing, and the climb ends at the first ancestor already involved, whose own ancestors
    // joined when it did. Other methods rely on this: they skip a view that is not involved.
    if (item.involved) return;
    item.involved = true;
    if (item.view) {
        UIView& view = *item.view;
        ViewLayoutState& state = ViewLayoutAccess::state(view);
        item.pinsDirty = true;
        state.intrinsicDirty = true;
        markPending(state);
        if (auto superview = view.superview()) involve(ViewLayoutAccess::state(*superview).item);
        setNeedsUpdateConstraints(view);
        view.setNeedsLayout();
    } else if (item.guide) {
        if (auto owner = item.guide->owningView()) involve(ViewLayoutAccess::state(*owner).item);
        // Only guides with system insets get pins. A guide without them is placed by its
        // constraints alone.
        if (item.guide->systemInsets()) markGuidePending(*item.guide);
    }
}

// Queues a state once. The entry says only that something is dirty; the pins and intrinsic flags
// tell flush which part to reread.
void LayoutEngine::markPending(ViewLayoutState& state) {
    if (state.pending) return;
    state.pending = true;
    pending_.push_back(&state);
}

void LayoutEngine::markGuidePending(UILayoutGuide& guide) {
    LayoutItem& item = *ViewLayoutAccess::guideItem(guide);
    // For a guide the dirty flag also means that it is in the queue. Clearing one without the
    // other would leave a stale pointer there or keep the guide from being queued again.
    if (!item.involved || item.pinsDirty) return;
    item.pinsDirty = true;
    pendingGuides_.push_back(&guide);
}

void LayoutEngine::markSystemGuides(ViewLayoutState& state) {
    for (const auto& weak : state.systemGuides) {
        if (auto guide = weak.lock()) markGuidePending(*guide);
    }
}

void LayoutEngine::dropItem(LayoutItem& item) {
    // A copy, because deactivate erases from the item's own list while this loop runs.
    const auto constraints = item.constraints;
    for (NSLayoutConstraint* constraint : constraints) deactivate(*constraint);
    item.constraints.clear();
    for (auto& pin : item.pins) removeSystem(pin);
    item.pinnedTo = nullptr;
    item.involved = false;
}

void LayoutEngine::viewStateWillBeDestroyed(ViewLayoutState& state) {
    // The view is being destroyed: what it holds goes with it, quietly.
    auto held = std::move(state.held);
    state.held.clear();
    for (const auto& constraint : held) {
        // With the holder cleared first, deactivate does not touch the view that is going away or
        // ask it for layout.
        constraint->holder_.reset();
        deactivate(*constraint);
    }
    for (const auto& guide : state.guides) {
        guideWillBeRemoved(*guide);
        guide->owningView_.reset();
    }
    for (const auto& weak : state.systemGuides) {
        if (auto guide = weak.lock()) guideWillBeRemoved(*guide);
    }
    dropItem(state.item);
    for (auto& slot : state.intrinsic) removeSystem(slot);
    // The queue holds a raw pointer to this state, which the next flush would otherwise follow.
    if (state.pending) std::erase(pending_, &state);
}

void LayoutEngine::guideWillBeDestroyed(UILayoutGuide& guide) {
    guideWillBeRemoved(guide);
}

void LayoutEngine::guideWillBeRemoved(UILayoutGuide& guide) {
    LayoutItem* item = ViewLayoutAccess::guideItem(guide);
    if (!item) return;
    // This has to come before the flag is cleared, since the flag is what tells that the guide is
    // queued.
    if (item->pinsDirty) std::erase(pendingGuides_, &guide);
    item->pinsDirty = false;
    dropItem(*item);
}

void LayoutEngine::guideInsetsDidChange(UILayoutGuide& guide) {
    markGuidePending(guide);
    if (auto owner = guide.owningView()) owner->setNeedsLayout();
}

CGRect LayoutEngine::layoutFrame(const UILayoutGuide& guide) {
    const LayoutItem* item = ViewLayoutAccess::guideItem(guide);
    const auto owner = guide.owningView();
    // A guide that takes part in no constraint has no solved place, so it reports zero.
    if (!item || !item->involved || !owner) return CGRect::zero();
    // Solved positions share one coordinate space, so the owner's origin is subtracted: a guide at
    // 36 in an owner at 20 is reported at 16. Nothing is flushed here, so changes still queued do
    // not show.
    const LayoutItem& ownerItem = ViewLayoutAccess::state(*owner).item;
    return {clean(solver_.valueOf(item->minX) - solver_.valueOf(ownerItem.minX)),
            clean(solver_.valueOf(item->minY) - solver_.valueOf(ownerItem.minY)), clean(solver_.valueOf(item->width)),
            clean(solver_.valueOf(item->height))};
}

void LayoutEngine::setNeedsUpdateConstraints(UIView& view) {
    // The flag is set even when the view is already listed, because flush calls updateConstraints
    // only on views whose flag is still up.
    ViewLayoutAccess::setNeedsUpdateConstraintsFlag(view, true);
    ViewLayoutState& state = ViewLayoutAccess::state(view);
    if (state.updateListed) return;
    state.updateListed = true;
    updates_.push_back(std::static_pointer_cast<UIView>(view.shared_from_this()));
    view.setNeedsLayout();
}

// MARK: System constraints

void LayoutEngine::addSystem(std::optional<Constraint>& slot, Constraint constraint) {
    removeSystem(slot);
    try {
        solver_.addConstraint(constraint);
    } catch (const Layout::UnsatisfiableConstraint&) {
        // A frame or intrinsic size that fights the view's own required constraints: the
        // view's constraints win, as on the platform where these are the ones broken.
        constraint = constraint.withStrength(Strength(brokenPriority));
        solver_.addConstraint(constraint);
    }
    // The slot keeps the constraint that was really added, weakened or not, so that removeSystem
    // can find it in the solver.
    slot = std::move(constraint);
    changed_ = true;
}

void LayoutEngine::removeSystem(std::optional<Constraint>& slot) {
    // An empty slot does not count as a change, which matters because `changed_` decides whether
    // solve needs another round.
    if (!slot) return;
    if (solver_.hasConstraint(*slot)) solver_.removeConstraint(*slot);
    slot.reset();
    changed_ = true;
}

void LayoutEngine::setSystemConstant(std::optional<Constraint>& slot, double constant) {
    // An unchanged constant returns before `changed_` is set, and this is what lets the rounds in
    // solve come to an end. The constant is the expression's own, so callers pass the wanted value
    // negated.
    if (!slot || slot->expression().constant() == constant) return;
    try {
        solver_.updateConstant(*slot, constant);
    } catch (const Layout::UnsatisfiableConstraint&) {
        // The slot's equation is rebuilt with the new constant, and addSystem may weaken it to
        // fit.
        Expression expression = slot->expression();
        expression.setConstant(constant);
        addSystem(slot, Constraint(std::move(expression), slot->relation(), slot->strength()));
    }
    changed_ = true;
}

void LayoutEngine::refreshViewPins(ViewLayoutState& state) {
    LayoutItem& item = state.item;
    item.pinsDirty = false;
    if (!item.involved) return;
    UIView& view = *item.view;
    const auto superview = view.superview();
    const LayoutItem* superItem = superview ? &ViewLayoutAccess::state(*superview).item : nullptr;
    const bool translates = view.translatesAutoresizingMaskIntoConstraints();
    const CGRect frame = untransformedFrame(view);
    // x, y, width, height constants (the expressions are `variable - base - constant`).
    const double wanted[4] = {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height};
    // A view that translates its frame is pinned in all four values. One that does not is left to
    // its constraints, except that a view with no superview still has its origin pinned, so that
    // the tree has a fixed starting point.
    const bool wants[4] = {translates || !superItem, translates || !superItem, translates, translates};
    // Pins can be updated in place only if the superview is the same and the same ones are wanted;
    // a new superview means another variable in the equations, so they are built afresh.
    bool sameShape = item.pinnedTo == superItem;
    for (int i = 0; i < 4; ++i) sameShape = sameShape && wants[i] == item.pins[static_cast<size_t>(i)].has_value();
    if (sameShape) {
        for (size_t i = 0; i < 4; ++i) setSystemConstant(item.pins[i], -wanted[i]);
        return;
    }
    for (auto& pin : item.pins) removeSystem(pin);
    item.pinnedTo = superItem;
    const Layout::Variable* variables[4] = {&item.minX, &item.minY, &item.width, &item.height};
    for (size_t i = 0; i < 4; ++i) {
        if (!wants[i]) continue;
        Expression expression(*variables[i]);
        // Only positions are relative to the superview. A frame at x 20 gives minX - superview
        // minX - 20 = 0, while a width of 100 gives width - 100 = 0.
        if (i < 2 && superItem) expression -= Expression(i == 0 ? superItem->minX : superItem->minY);
        expression -= Expression(wanted[i]);
        addSystem(item.pins[i], Constraint(std::move(expression), Layout::Relation::equal));
    }
}

void LayoutEngine::refreshIntrinsic(ViewLayoutState& state) {
    state.intrinsicDirty = false;
    if (!state.item.involved) return;
    UIView& view = *state.item.view;
    const CGSize raw = view.intrinsicContentSize();
    // A negative, infinite or NaN measure means that the view has no natural size on that axis; it
    // becomes -1, and the loop below then removes both constraints of the axis.
    auto metric = [](CGFloat value) { return std::isfinite(value) && value >= 0 ? value : CGFloat(-1); };
    const CGSize size{metric(raw.width), metric(raw.height)};
    state.intrinsicSize = size;
    // Remembers the width at which the view was measured, so that writeFrames can tell when a
    // wrapping text needs measuring again.
    state.measuredWidth = view.bounds().size.width;
    using Axis = UILayoutConstraintAxis;
    const UILayoutPriority priorities[4] = {
        view.contentHuggingPriority(Axis::horizontal), view.contentCompressionResistancePriority(Axis::horizontal),
        view.contentHuggingPriority(Axis::vertical), view.contentCompressionResistancePriority(Axis::vertical)};
    for (size_t i = 0; i < 4; ++i) {
        const double value = i < 2 ? size.width : size.height;
        auto& slot = state.intrinsic[i];
        if (value < 0) {
            removeSystem(slot);
            continue;
        }
        // With the same priority only the number moves. A new priority needs a new constraint,
        // since the strength cannot be changed in place.
        if (slot && state.intrinsicPriorities[i] == priorities[i]) {
            setSystemConstant(slot, -value);
            continue;
        }
        state.intrinsicPriorities[i] = priorities[i];
        const Layout::Variable& variable = i < 2 ? state.item.width : state.item.height;
        // Even slots are hugging and odd ones compression resistance. A natural width of 80 gives
        // width <= 80 at the hugging priority and width >= 80 at the resistance priority.
        const auto relation = i % 2 == 0 ? Layout::Relation::lessThanOrEqual : Layout::Relation::greaterThanOrEqual;
        const double priority = std::clamp<double>(priorities[i].rawValue, 1, 1000);
        addSystem(slot, Constraint(Expression(variable) - Expression(value), relation, Strength(priority)));
    }
}

void LayoutEngine::refreshGuidePins(UILayoutGuide& guide) {
    LayoutItem& item = *ViewLayoutAccess::guideItem(guide);
    item.pinsDirty = false;
    const auto owner = guide.owningView();
    const auto insets = guide.systemInsets();
    // A guide that has left the layout, lost its owner or has no system insets must lose its old
    // pins, or they would go on holding it in place.
    if (!item.involved || !owner || !insets) {
        for (auto& pin : item.pins) removeSystem(pin);
        item.pinnedTo = nullptr;
        return;
    }
    const LayoutItem* ownerItem = &ViewLayoutAccess::state(*owner).item;
    const double left = finiteOr(insets->left, 0);
    const double top = finiteOr(insets->top, 0);
    // Each value is the difference from the owner's. With 16 on the left and right and 8 above and
    // below, these are 16, 8, -32 and -16, so an owner 320 wide gives a guide 288 wide at x 16.
    const double wanted[4] = {left, top, -(left + finiteOr(insets->right, 0)), -(top + finiteOr(insets->bottom, 0))};
    bool sameShape = item.pinnedTo == ownerItem;
    for (const auto& pin : item.pins) sameShape = sameShape && pin.has_value();
    if (sameShape) {
        for (size_t i = 0; i < 4; ++i) setSystemConstant(item.pins[i], -wanted[i]);
        return;
    }
    item.pinnedTo = ownerItem;
    const Layout::Variable* mine[4] = {&item.minX, &item.minY, &item.width, &item.height};
    const Layout::Variable* theirs[4] = {&ownerItem->minX, &ownerItem->minY, &ownerItem->width, &ownerItem->height};
    for (size_t i = 0; i < 4; ++i) {
        addSystem(item.pins[i], Constraint(Expression(*mine[i]) - Expression(*theirs[i]) - Expression(wanted[i]),
                                           Layout::Relation::equal));
    }
}

// Brings the solver up to date in a fixed order: constraint updates first, since they can involve
// new views, then the views' pins and sizes, then the guides. Each queue is moved out before its
// loop, because the calls made there may add to it.
void LayoutEngine::flush() {
    // updateConstraints may activate constraints that bring in more views: a few rounds.
    for (int round = 0; round < maximumRounds && !updates_.empty(); ++round) {
        auto updates = std::move(updates_);
        updates_.clear();
        for (const auto& weak : updates) {
            const auto view = weak.lock();
            if (!view) continue;
            // Cleared before the call, so that a view asking again from within updateConstraints
            // is listed for the next round. Views still listed after the last round wait for the
            // next flush.
            ViewLayoutAccess::state(*view).updateListed = false;
            if (view->needsUpdateConstraints()) view->updateConstraints();
        }
    }
    while (!pending_.empty()) {
        auto pending = std::move(pending_);
        pending_.clear();
        for (ViewLayoutState* state : pending) {
            state->pending = false;
            if (state->item.pinsDirty) refreshViewPins(*state);
            if (state->intrinsicDirty) refreshIntrinsic(*state);
        }
    }
    auto guides = std::move(pendingGuides_);
    pendingGuides_.clear();
    for (UILayoutGuide* guide : guides) refreshGuidePins(*guide);
}

// MARK: What the view core tells

void LayoutEngine::intrinsicContentSizeDidChange(UIView& view) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    // A view outside the layout needs no note of the change: involve marks everything dirty when
    // it joins.
    if (!state || !state->item.involved) return;
    state->intrinsicDirty = true;
    markPending(*state);
    if (auto superview = view.superview()) superview->setNeedsLayout();
    view.setNeedsLayout();
}

// The same path serves, because refreshIntrinsic compares the stored priorities and rebuilds those
// that differ.
void LayoutEngine::contentPrioritiesDidChange(UIView& view) { intrinsicContentSizeDidChange(view); }

void LayoutEngine::translatesAutoresizingMaskDidChange(UIView& view) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    if (!state || !state->item.involved) return;
    // The set of wanted pins has changed, so refreshViewPins will find another shape and rebuild
    // them.
    state->item.pinsDirty = true;
    markPending(*state);
    if (auto superview = view.superview()) superview->setNeedsLayout();
    view.setNeedsLayout();
}

void LayoutEngine::directionDidChange(UIView& view) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    if (!state || !state->item.involved) return;
    const bool rightToLeft = view.effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    auto flip = [&](LayoutItem& item) {
        const auto constraints = item.constraints;
        for (NSLayoutConstraint* constraint : constraints) {
            // A constraint takes its direction from its first item, so one that only has this item
            // second is left for the other view.
            if (existingItem(constraint->first_) != &item) continue;
            const bool directional =
                usesDirection(constraint->firstAttribute_) || usesDirection(constraint->secondAttribute_);
            // Constraints without leading or trailing, and those already facing the right way,
            // keep their equations.
            if (!directional || constraint->mirrored_ == rightToLeft) continue;
            uninstall(*constraint);
            constraint->mirrored_ = rightToLeft;
            install(*constraint);
        }
    };
    flip(state->item);
    for (const auto& guide : state->guides) flip(*ViewLayoutAccess::guideItem(*guide));
    for (const auto& weak : state->systemGuides) {
        if (auto guide = weak.lock()) flip(*ViewLayoutAccess::guideItem(*guide));
    }
    markSystemGuides(*state);
    view.setNeedsLayout();
}

void LayoutEngine::marginsDidChange(UIView& view) {
    if (ViewLayoutState* state = ViewLayoutAccess::existing(view)) markSystemGuides(*state);
}

void LayoutEngine::safeAreaDidChange(UIView& view) {
    if (ViewLayoutState* state = ViewLayoutAccess::existing(view)) markSystemGuides(*state);
}

void LayoutEngine::geometryDidChange(UIView& view) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    if (!state || !state->item.involved) return;
    markSystemGuides(*state);
    const auto superview = view.superview();
    // Such a view's frame is a result of the layout, not an input, so a frame the engine has
    // written does not come back as a pin. Its system guides were marked above all the same.
    if (!view.translatesAutoresizingMaskIntoConstraints() && superview) return;
    state->item.pinsDirty = true;
    markPending(*state);
    if (superview) superview->setNeedsLayout();
    view.setNeedsLayout();
}

void LayoutEngine::hierarchyDidChange(UIView& view) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    if (!state || !state->item.involved) return;
    // Constraints between the moved tree and views outside it no longer have a common ancestor.
    struct Walk {
        LayoutEngine& engine;
        UIView& root;
        void crossing(LayoutItem& item) {
            // A copy, since deactivate shortens the item's list during the loop.
            const auto constraints = item.constraints;
            for (NSLayoutConstraint* constraint : constraints) {
                for (const LayoutItemReference* reference : {&constraint->first_, &constraint->second_}) {
                    // A reference with neither view nor guide is passed over; it may be just the
                    // empty second side of a width constraint.
                    if (reference->view.expired() && reference->guide.expired()) continue;
                    const auto owner = reference->owningView();
                    if (!owner || !owner->isDescendant(root)) {
                        engine.deactivate(*constraint);
                        break;
                    }
                }
            }
        }
        void run(UIView& v) {
            ViewLayoutState* s = ViewLayoutAccess::existing(v);
            // The walk can stop at a view outside the layout, because involving any view below it
            // would have involved this one too.
            if (!s || !s->item.involved) return;
            crossing(s->item);
            for (const auto& guide : s->guides) crossing(*ViewLayoutAccess::guideItem(*guide));
            for (const auto& weak : s->systemGuides) {
                if (auto guide = weak.lock()) crossing(*ViewLayoutAccess::guideItem(*guide));
            }
            for (const auto& subview : ViewLayoutAccess::subviews(v)) run(*subview);
        }
    };
    Walk{*this, view}.run(view);
    // The origin was pinned to the former superview's variables and must now be tied to the new
    // one, or to nothing.
    state->item.pinsDirty = true;
    markPending(*state);
    // The new superview may not have been in the layout yet; it has to join, so that the chain of
    // involved ancestors has no gap.
    if (auto superview = view.superview()) involve(ViewLayoutAccess::state(*superview).item);
    view.setNeedsLayout();
}

// MARK: Solving

void LayoutEngine::writeFrames(UIView& view, const LayoutItem* superItem, bool writeThis) {
    ViewLayoutState* state = ViewLayoutAccess::existing(view);
    if (!state || !state->item.involved) return;
    const LayoutItem& item = state->item;
    // A view that translates its frame is an input to the solver, so its frame is left alone, but
    // the walk still goes on to its subviews.
    if (writeThis && !view.translatesAutoresizingMaskIntoConstraints()) {
        const CGRect current = untransformedFrame(view);
        CGRect rect{clean(item.minX.value()), clean(item.minY.value()), clean(item.width.value()),
                    clean(item.height.value())};
        if (superItem) {
            rect.origin = {clean(item.minX.value() - superItem->minX.value()),
                           clean(item.minY.value() - superItem->minY.value())};
        } else {
            // With no involved superview there is nothing to measure the position from, so only
            // the size is taken from the solver.
            rect.origin = current.origin;
        }
        const bool finite = std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) &&
                            std::isfinite(rect.size.width) && std::isfinite(rect.size.height);
        if (finite) {
            rect.size = {std::max<CGFloat>(rect.size.width, 0), std::max<CGFloat>(rect.size.height, 0)};
            const CGRect bounds = view.bounds();
            // Bounds and center are set only when they differ, and the bounds keep their origin.
            // The center is untransformedFrame turned round: origin (60, 40), size 80 by 20 and
            // anchor 0.5 give (100, 50), so a transform is left as it is.
            if (bounds.size != rect.size) view.setBounds({bounds.origin, rect.size});
            const CGPoint anchor = view.layer().anchorPoint();
            const CGPoint center{rect.origin.x + anchor.x * rect.size.width, rect.origin.y + anchor.y * rect.size.height};
            if (view.center() != center) view.setCenter(center);
        }
    }
    // A view with a natural size on both axes may wrap, so its height can depend on its width. If
    // the width is no longer the one it was measured at, it is queued to be measured again in the
    // next round.
    if (state->intrinsicSize.width >= 0 && state->intrinsicSize.height >= 0 &&
        view.bounds().size.width != state->measuredWidth) {
        state->intrinsicDirty = true;
        markPending(*state);
    }
    const auto& subviews = ViewLayoutAccess::subviews(view);
    for (size_t i = 0; i < subviews.size(); ++i) {
        // The index and the held reference keep the walk valid if the list of subviews changes
        // while frames are being written.
        const std::shared_ptr<UIView> subview = subviews[i];
        writeFrames(*subview, &item, true);
    }
}

void LayoutEngine::solve(UIView& root) {
    flush();
    ViewLayoutState* state = ViewLayoutAccess::existing(root);
    if (!state || !state->item.involved) return;
    const auto superview = root.superview();
    ViewLayoutState* superState = superview ? ViewLayoutAccess::existing(*superview) : nullptr;
    const LayoutItem* superItem = superState && superState->item.involved ? &superState->item : nullptr;
    // The first round always writes; later ones run only if the flush changed an equation. A text
    // given a width of 200 may grow from 20 to 40 high when measured again: the second round
    // writes 40, and the third finds nothing new and stops.
    for (int round = 0; round < maximumRounds; ++round) {
        if (round > 0) {
            flush();
            if (!changed_) break;
        }
        changed_ = false;
        solver_.updateVariables();
        writeFrames(root, superItem, true);
    }
}

CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical) {
    // Measures the view by pulling its size towards the target at the given priorities. With 320
    // at 1000 across and 0 at 50 down, the width is fixed, while the height shrinks until content
    // resisting more strongly than 50 stops it. Only the subviews get frames on the way; the
    // view's own size is just returned.
    ViewLayoutState& state = ViewLayoutAccess::state(view);
    involve(state.item);
    flush();
    // The view's own frame does not hold it while it is measured.
    removeSystem(state.item.pins[2]);
    removeSystem(state.item.pins[3]);
    std::optional<Constraint> width;
    std::optional<Constraint> height;
    auto strength = [](UILayoutPriority p) { return Strength(std::clamp<double>(p.rawValue, 1, 1000)); };
    addSystem(width, Constraint(Expression(state.item.width) - Expression(finiteOr(target.width, 0)),
                                Layout::Relation::equal, strength(horizontal)));
    addSystem(height, Constraint(Expression(state.item.height) - Expression(finiteOr(target.height, 0)),
                                 Layout::Relation::equal, strength(vertical)));
    CGSize result;
    for (int round = 0; round < maximumRounds; ++round) {
        if (round > 0) {
            flush();
            if (!changed_) break;
        }
        changed_ = false;
        solver_.updateVariables();
        result = {clean(state.item.width.value()), clean(state.item.height.value())};
        // Views below learn their widths, so that text that wraps reports its height for them.
        for (const auto& subview : ViewLayoutAccess::subviews(view)) writeFrames(*subview, &state.item, true);
    }
    // The temporary constraints must go before the view's own pins come back, or both would
    // compete for the size.
    removeSystem(width);
    removeSystem(height);
    // The size pins were taken out by hand, so the flag is needed to make the flush below restore
    // them if the view translates its frame.
    state.item.pinsDirty = true;
    markPending(state);
    flush();
    // The subviews still have the frames of the measurement; a real layout pass puts them back in
    // place.
    view.setNeedsLayout();
    return result;
}

} // namespace UIKit::detail
