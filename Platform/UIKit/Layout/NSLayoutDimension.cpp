/*
 * Builds width and height constraints by reducing each public form to one call of make(), which
 * takes a relation, a second anchor, a multiplier and a constant. The receiver is the constrained
 * side, so the relation reads from it towards the argument. Forms without a multiplier pass 1, and
 * forms against a plain number pass no second anchor.
 */
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"

namespace UIKit {

using Relation = NSLayoutConstraint::Relation;

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                         double constant) const {
    return make(Relation::equal, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualTo(
    const std::shared_ptr<NSLayoutDimension>& anchor, double constant) const {
    return make(Relation::greaterThanOrEqual, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualTo(
    const std::shared_ptr<NSLayoutDimension>& anchor, double constant) const {
    // An upper bound on the receiver: with a constant of 20 and the other dimension at 100, it may
    // be at most 120.
    return make(Relation::lessThanOrEqual, anchor.get(), 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                         double multiplier, double constant) const {
    // The multiplier scales the other dimension before the constant is added: 2 and 10 against a
    // height of 50 give 110.
    return make(Relation::equal, anchor.get(), multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualTo(
    const std::shared_ptr<NSLayoutDimension>& anchor, double multiplier, double constant) const {
    return make(Relation::greaterThanOrEqual, anchor.get(), multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualTo(
    const std::shared_ptr<NSLayoutDimension>& anchor, double multiplier, double constant) const {
    return make(Relation::lessThanOrEqual, anchor.get(), multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(double constant) const {
    // With no second anchor the multiplier has nothing to scale, so it is 0 and the constant alone
    // is the target.
    return make(Relation::equal, nullptr, 0, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(double constant) const {
    return make(Relation::greaterThanOrEqual, nullptr, 0, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(double constant) const {
    return make(Relation::lessThanOrEqual, nullptr, 0, constant);
}

} // namespace UIKit
