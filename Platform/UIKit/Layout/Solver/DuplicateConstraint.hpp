/*
 * Defines the error for a constraint added twice; it holds its own Constraint object, so a handler
 * can still read it after the failed call's argument is gone.
 */
#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Constraint.hpp"

namespace UIKit::Layout {

// The constraint is already in the solver.
class DuplicateConstraint : public Base::ErrorBase<DuplicateConstraint> {
public:
    explicit DuplicateConstraint(Constraint constraint) : constraint_(std::move(constraint)) {}

    const Constraint& constraint() const { return constraint_; }
    std::string debugDescription() const override;

private:
    Constraint constraint_;
};

} // namespace UIKit::Layout
