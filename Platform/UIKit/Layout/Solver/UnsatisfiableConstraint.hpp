#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Constraint.hpp"

namespace UIKit::Layout {

// A required constraint that cannot hold with the solver's other required constraints; the solver is left as it was before the call.
class UnsatisfiableConstraint : public Base::ErrorBase<UnsatisfiableConstraint> {
public:
    explicit UnsatisfiableConstraint(Constraint constraint) : constraint_(std::move(constraint)) {}

    const Constraint& constraint() const { return constraint_; }
    std::string debugDescription() const override;

private:
    Constraint constraint_;
};

} // namespace UIKit::Layout
