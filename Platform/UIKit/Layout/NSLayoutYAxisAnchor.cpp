/*
 * Builds vertical position constraints through make(), always with a multiplier of 1, so two
 * positions can differ only by the constant.
 */
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"

namespace UIKit {

using Relation = NSLayoutConstraint::Relation;

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintEqualTo(
    const std::shared_ptr<NSLayoutYAxisAnchor>& anchor, double constant) const {
    return make(Relation::equal, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintGreaterThanOrEqualTo(
    const std::shared_ptr<NSLayoutYAxisAnchor>& anchor, double constant) const {
    // UIKit's y grows downwards, so this keeps the receiver at or below the other position: with
    // that at 40 and a constant of 8, y is at least 48.
    return make(Relation::greaterThanOrEqual, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintLessThanOrEqualTo(
    const std::shared_ptr<NSLayoutYAxisAnchor>& anchor, double constant) const {
    return make(Relation::lessThanOrEqual, anchor.get(), 1, constant);
}

} // namespace UIKit
