/*
 * Builds horizontal position constraints by passing the relation and the other anchor to make()
 * with a multiplier fixed at 1, so the constant is a plain offset from the other position.
 */
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"

namespace UIKit {

using Relation = NSLayoutConstraint::Relation;

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintEqualTo(
    const std::shared_ptr<NSLayoutXAxisAnchor>& anchor, double constant) const {
    return make(Relation::equal, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintGreaterThanOrEqualTo(
    const std::shared_ptr<NSLayoutXAxisAnchor>& anchor, double constant) const {
    return make(Relation::greaterThanOrEqual, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintLessThanOrEqualTo(
    const std::shared_ptr<NSLayoutXAxisAnchor>& anchor, double constant) const {
    // A negative constant insets: a right edge held to another at 200 with -8 may reach at most
    // 192.
    return make(Relation::lessThanOrEqual, anchor.get(), 1, constant);
}

} // namespace UIKit
