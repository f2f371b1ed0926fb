/*
 * Holds the values of one constraint and passes accepted changes on to the shared engine.
 * Activation goes straight there, while a setter first checks the value, drops one that changes
 * nothing, stores the new one and only then calls the engine, which receives the constraint by
 * reference. The rest rebuilds anchors from the stored item references and writes the text used in
 * messages.
 */
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutAttributeName.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UIKit {

namespace {

using Attribute = NSLayoutConstraint::Attribute;

// Makes a new anchor on each call, so two calls for the same side return different pointers. The
// result is null when the item is gone or was never set, as for the second side of a constraint
// that only has a constant.
std::shared_ptr<NSLayoutAnchor> anchorFor(const detail::LayoutItemReference& item, Attribute attribute) {
    if (item.view.expired() && item.guide.expired()) return nullptr;
    switch (attribute) {
    case Attribute::left:
    case Attribute::right:
    case Attribute::leading:
    case Attribute::trailing:
    case Attribute::centerX:
        return std::make_shared<NSLayoutXAxisAnchor>(item, attribute);
    case Attribute::top:
    case Attribute::bottom:
    case Attribute::centerY:
    case Attribute::firstBaseline:
    case Attribute::lastBaseline:
        return std::make_shared<NSLayoutYAxisAnchor>(item, attribute);
    case Attribute::width:
    case Attribute::height:
        return std::make_shared<NSLayoutDimension>(item, attribute);
    case Attribute::notAnAttribute:
        break;
    }
    return nullptr;
}

// %g keeps six significant digits and drops trailing zeros: 100.0 prints as 100, a third as
// 0.333333.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

NSLayoutConstraint::NSLayoutConstraint(Private, detail::LayoutItemReference first, Attribute firstAttribute,
                                       Relation relation, detail::LayoutItemReference second, Attribute secondAttribute,
                                       double multiplier, double constant)
    : first_(std::move(first)), second_(std::move(second)), firstAttribute_(firstAttribute),
      secondAttribute_(secondAttribute), relation_(relation), multiplier_(multiplier), constant_(constant) {}

NSLayoutConstraint::~NSLayoutConstraint() = default;

// Goes through the list in order, one constraint at a time, and skips null entries.
void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint) constraint->setActive(true);
    }
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint) constraint->setActive(false);
    }
}

void NSLayoutConstraint::setActive(bool active) {
    if (active) {
        // active_ is not written here, and no holder view is named; the setter only hands the
        // constraint over.
        detail::LayoutEngine::shared().activate(*this, nullptr);
    } else {
        detail::LayoutEngine::shared().deactivate(*this);
    }
}

void NSLayoutConstraint::setConstant(double constant) {
    // This check has to come before the comparison below: NaN is unequal to everything, so it
    // would pass as a change and reach the engine. The old constant stays in force.
    if (!std::isfinite(constant)) {
        Base::preconditionFailure("NSLayoutConstraint constant is not finite!  That's illegal.  constant:" +
                                  number(constant) + " " + debugDescription());
        return;
    }
    // Setting the same constant again, say on each layout pass, costs no engine work.
    if (constant == constant_) return;
    constant_ = constant;
    detail::LayoutEngine::shared().constantDidChange(*this);
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // Ignored without a report. NaN has to be stopped here because its comparisons are false and
    // clamp would let it through.
    if (!std::isfinite(priority.rawValue)) return;
    // 0 becomes 1 and 1200 becomes 1000. Clamping before the comparison means that 1200 on a
    // required constraint counts as no change.
    priority.rawValue = std::clamp<float>(priority.rawValue, 1, 1000);
    if (priority == priority_) return;
    const bool wasRequired = priority_.rawValue >= 1000;
    const bool isRequired = priority.rawValue >= 1000;
    // 1000 is the border between required and optional. While active, a constraint may go from 750
    // to 999, but 999 to 1000 is reported and dropped; an inactive one may cross freely.
    if (active_ && wasRequired != isRequired) {
        Base::preconditionFailure(
            "Mutating a priority from required to not on an installed constraint (or vice-versa) is not supported.  "
            "You passed priority " +
            number(priority.rawValue) + " and the existing priority was " + number(priority_.rawValue) + ".");
        return;
    }
    // The engine gets both values, the new one in the constraint and the old one as an argument,
    // so the old one must be saved before it is overwritten.
    const UILayoutPriority old = priority_;
    priority_ = priority;
    detail::LayoutEngine::shared().priorityDidChange(*this, old);
}

std::shared_ptr<NSLayoutAnchor> NSLayoutConstraint::firstAnchor() const { return anchorFor(first_, firstAttribute_); }

std::shared_ptr<NSLayoutAnchor> NSLayoutConstraint::secondAnchor() const { return anchorFor(second_, secondAttribute_); }

// An active constraint for half of another view's width plus 8 ends in "width ==
// 0.5*UIView:0x….width + 8   (active)>", and at priority 750 " @750" stands before the active
// mark.
std::string NSLayoutConstraint::debugDescription() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    std::string text = std::string("<NSLayoutConstraint:") + address;
    if (identifier_) text += " '" + *identifier_ + "'";
    text += " " + first_.debugName() + "." + std::string(detail::layoutAttributeName(firstAttribute_));
    switch (relation_) {
    case Relation::equal:
        text += " == ";
        break;
    case Relation::lessThanOrEqual:
        text += " <= ";
        break;
    case Relation::greaterThanOrEqual:
        text += " >= ";
        break;
    }
    // Decided by the attribute, not by whether the second item still lives: if that item is gone
    // the text says "(gone)" and can't be mistaken for a plain constant.
    const bool hasSecond = secondAttribute_ != Attribute::notAnAttribute;
    if (hasSecond) {
        if (multiplier_ != 1) text += number(multiplier_) + "*";
        text += second_.debugName() + "." + std::string(detail::layoutAttributeName(secondAttribute_));
        // The sign goes into the operator, so -8 reads " - 8", and a zero offset is left out.
        if (constant_ > 0) text += " + " + number(constant_);
        if (constant_ < 0) text += " - " + number(-constant_);
    } else {
        // Here the constant is the whole right side, so it is printed even when it is 0.
        text += number(constant_);
    }
    if (priority_.rawValue < 1000) text += " @" + number(priority_.rawValue);
    text += active_ ? "   (active)>" : ">";
    return text;
}

namespace detail {

// The returned views point at string literals and stay valid for the whole run. With no default
// case, a compiler that checks switches over enums can point out a newly added attribute.
std::string_view layoutAttributeName(Attribute attribute) {
    switch (attribute) {
    case Attribute::left: return "left";
    case Attribute::right: return "right";
    case Attribute::top: return "top";
    case Attribute::bottom: return "bottom";
    case Attribute::leading: return "leading";
    case Attribute::trailing: return "trailing";
    case Attribute::width: return "width";
    case Attribute::height: return "height";
    case Attribute::centerX: return "centerX";
    case Attribute::centerY: return "centerY";
    case Attribute::lastBaseline: return "lastBaseline";
    case Attribute::firstBaseline: return "firstBaseline";
    case Attribute::notAnAttribute: break;
    }
    return "notAnAttribute";
}

} // namespace detail

} // namespace UIKit
