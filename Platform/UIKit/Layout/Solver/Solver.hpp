#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Strength.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

#include <memory>

namespace UIKit::Layout {

namespace detail {
class SolverEngine;
}

// An incremental linear-constraint solver of the Cassowary family: required constraints always
// hold; optional ones are satisfied as well as their strengths allow (see Strength). Each change
// re-solves incrementally; the values reach the variables on updateVariables().
//
// Errors (all derive from Base::Error); a call that throws leaves the solver as it was:
// - addConstraint: DuplicateConstraint; UnsatisfiableConstraint for a required constraint that
//   conflicts with the required ones already held; NonFiniteValue for a NaN or infinite constant or
//   coefficient, or a NaN priority.
// - removeConstraint: UnknownConstraint.
// - updateConstant: UnknownConstraint; NonFiniteValue for a NaN or infinite constant;
//   UnsatisfiableConstraint for a required constraint whose new constant cannot hold (it keeps the
//   old one). An optional constraint's new constant is always taken.
// - addEditVariable: DuplicateEditVariable; BadRequiredStrength; NonFiniteValue for a NaN strength.
// - removeEditVariable: UnknownEditVariable.
// - suggestValue: UnknownEditVariable; NonFiniteValue for a NaN or infinite value. It never
//   refuses a finite value: edits are optional.
//
// Not thread-safe: one solver is used from one thread at a time.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    void addConstraint(const Constraint& constraint);
    void removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;

    // Sets the constant of the constraint's expression and re-solves from the current solution
    // (no rebuild): the result equals removing the constraint and adding it with the new constant.
    void updateConstant(const Constraint& constraint, double constant);

    // An edit holds the variable at its value in the current solution (0 for a variable the solver
    // does not know yet) at the given optional strength, until suggestValue moves it.
    void addEditVariable(const Variable& variable, Strength strength);
    void removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    void suggestValue(const Variable& variable, double value);

    // Writes the current solution into every variable the solver knows.
    void updateVariables();
    // The variable's value in the current solution, without writing it (0 for a variable the
    // solver does not know).
    double valueOf(const Variable& variable) const;

    // Forgets every constraint, edit and variable.
    void reset();

private:
    std::unique_ptr<detail::SolverEngine> engine_;
};

} // namespace UIKit::Layout
