#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Tableau.hpp"
#include "Platform/UIKit/Layout/Solver/Strength.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

#include <memory>
#include <utility>

namespace UIKit::Layout::detail {

// The tableau behind Solver, in doubles until they are not enough: when a read finds rows that
// no longer solve their constraints, or a required change is refused by a margin rounding could
// account for, the same system is built again in a tableau of 113-bit numbers, and where that
// falls short too, in exact rationals; the last one built takes over until reset. Layouts never
// come near it; a system whose coefficients span a million to one can.
class SolverEngine {
public:
    void addConstraint(const Constraint& constraint);
    void removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;
    void updateConstant(const Constraint& constraint, double constant);

    void addEditVariable(const Variable& variable, Strength strength);
    void removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    void suggestValue(const Variable& variable, double value);

    void updateVariables();
    double valueOf(const Variable& variable);
    void reset();

    // Whether the 113-bit tableau has taken over.
    bool precise() const { return precise_ != nullptr; }
    // Whether the exact tableau has taken over.
    bool exact() const { return exact_ != nullptr; }

private:
    template <typename>
    friend class Tableau;
    // The one place a constraint's constant is written, for the tableaux.
    static void setConstant(const Constraint& constraint, double constant) {
        constraint.data_->expression.setConstant(constant);
    }

    template <typename Visit>
    decltype(auto) visit(const Visit& apply);
    template <typename Visit>
    decltype(auto) visit(const Visit& apply) const;
    template <typename Change>
    void change(const Change& apply);
    bool escalated();

    Tableau<double> fast_;
    std::unique_ptr<Tableau<Quad>> precise_;
    std::unique_ptr<Tableau<Exact>> exact_;
};

} // namespace UIKit::Layout::detail
