/*
 * Turns one attribute of a view or guide into constraints and into text for messages. Constraints
 * made from an anchor here go through make(), which checks the attribute pair and the numbers
 * before it builds the object. The result is only returned, not activated.
 */
#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutAttributeName.hpp"

#include <cmath>
#include <cstdio>

namespace UIKit {

namespace {

using Attribute = NSLayoutConstraint::Attribute;

// centerX is in neither this group nor the absolute one, so it may be paired with both.
bool isDirectional(Attribute a) { return a == Attribute::leading || a == Attribute::trailing; }
bool isAbsolute(Attribute a) { return a == Attribute::left || a == Attribute::right; }

} // namespace

std::string NSLayoutAnchor::debugDescription() const {
    // Width, height and whatever else the switch doesn't list keep this name.
    const char* kind = "NSLayoutDimension";
    switch (attribute_) {
    case Attribute::left:
    case Attribute::right:
    case Attribute::leading:
    case Attribute::trailing:
    case Attribute::centerX:
        kind = "NSLayoutXAxisAnchor";
        break;
    case Attribute::top:
    case Attribute::bottom:
    case Attribute::centerY:
    case Attribute::firstBaseline:
    case Attribute::lastBaseline:
        kind = "NSLayoutYAxisAnchor";
        break;
    default:
        break;
    }
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    // A leading anchor of a view reads <NSLayoutXAxisAnchor:0x… "UIView:0x….leading">.
    return std::string("<") + kind + ":" + address + " \"" + item_.debugName() + "." +
           std::string(detail::layoutAttributeName(attribute_)) + "\">";
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::make(NSLayoutConstraint::Relation relation,
                                                         const NSLayoutAnchor* other, double multiplier,
                                                         double constant) const {
    // Leading and trailing swap sides with the layout direction while left and right stay put, so
    // a mixed pair would change its meaning with the direction.
    if (other && ((isDirectional(attribute_) && isAbsolute(other->attribute_)) ||
                  (isAbsolute(attribute_) && isDirectional(other->attribute_)))) {
        Base::preconditionFailure("A constraint cannot be made between a leading/trailing attribute and a right/left "
                                  "attribute. Use leading/trailing for both or neither.");
    }
    if (!std::isfinite(constant)) {
        Base::preconditionFailure("NSLayoutConstraint constant is not finite!  That's illegal.  constant:" +
                                  std::to_string(constant) + " firstAnchor:" + debugDescription() +
                                  (other ? " secondAnchor:" + other->debugDescription() : std::string()));
        // Takes effect only if the failure call returns: a NaN or infinity must not get into the
        // constraint, where it would spoil the arithmetic.
        constant = 0;
    }
    if (!std::isfinite(multiplier)) {
        Base::preconditionFailure("NSLayoutConstraint multiplier is not finite!  That's illegal.  firstAnchor:" +
                                  debugDescription());
        multiplier = 1;
    }
    // Without a second anchor the constraint gets an empty reference, notAnAttribute and a
    // multiplier of 1, whatever multiplier was passed. A width fixed at 100 is thus stored with
    // constant 100 and no second item.
    return std::make_shared<NSLayoutConstraint>(NSLayoutConstraint::Private{}, item_, attribute_, relation,
                                                other ? other->item_ : detail::LayoutItemReference{},
                                                other ? other->attribute_ : Attribute::notAnAttribute,
                                                other ? multiplier : 1, constant);
}

namespace detail {

// The multiplier is fixed at 1. The base class type hides the axis, and make() checks only the
// leading/left mix, so the caller must pass two anchors of one kind.
std::shared_ptr<NSLayoutConstraint> relateAnchors(const NSLayoutAnchor& first, NSLayoutConstraint::Relation relation,
                                                  const NSLayoutAnchor* second, double constant) {
    return first.make(relation, second, 1, constant);
}

} // namespace detail

} // namespace UIKit
