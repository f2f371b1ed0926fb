/*
 * Declares the constraint factories for sizes, in three groups: against another dimension, against
 * a scaled dimension, and against a number. The parameter type keeps the kinds apart at compile
 * time, since a pointer to a position anchor does not convert to a pointer to a dimension. The
 * methods are const and return a new constraint, leaving the anchor as it was.
 */
#pragma once

#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

#include <memory>

namespace UIKit {

// A width or height; relates to another dimension with a multiplier, or to a constant.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    // A lone number after the anchor is the constant, not a multiplier: passing 2 asks for the
    // other dimension plus 2, not twice it.
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                          double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                       double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                    double constant = 0) const;
    // constraint(equalTo:multiplier:constant:) and its relatives; pass 0 for the two-argument form.
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                          double multiplier, double constant) const;
    // The constant has no default here, because a call with one number would then match both
    // overloads and be ambiguous.
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                       double multiplier, double constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const std::shared_ptr<NSLayoutDimension>& anchor,
                                                                    double multiplier, double constant) const;

    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(double constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
};

} // namespace UIKit
