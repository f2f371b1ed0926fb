/*
 * Defines the error for a constraint the solver was asked about but does not hold; the error keeps
 * its own Constraint object for the handler to read.
 */
#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Constraint.hpp"

namespace UIKit::Layout {

// The constraint is not in the solver.
class UnknownConstraint : public Base::ErrorBase<UnknownConstraint> {
public:
    explicit UnknownConstraint(Constraint constraint) : constraint_(std::move(constraint)) {}

    const Constraint& constraint() const { return constraint_; }
    std::string debugDescription() const override;

private:
    Constraint constraint_;
};

} // namespace UIKit::Layout
