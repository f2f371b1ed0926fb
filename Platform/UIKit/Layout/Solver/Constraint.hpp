#pragma once

#include "Platform/UIKit/Layout/Solver/Expression.hpp"
#include "Platform/UIKit/Layout/Solver/Relation.hpp"
#include "Platform/UIKit/Layout/Solver/Strength.hpp"

#include <memory>

namespace UIKit::Layout {

namespace detail {
class SolverEngine;
}

// `expression relation 0` at a strength. A handle: copies are the same constraint, compared and
// hashed by identity. Solver::updateConstant changes the expression's constant in place (seen by
// every copy; a solver that also holds the constraint keeps solving with the constant it had until
// it is updated or the constraint is added again).
class Constraint {
public:
    Constraint(Expression expression, Relation relation, Strength strength = Strength::required());

    const Expression& expression() const { return data_->expression; }
    Relation relation() const { return data_->relation; }
    Strength strength() const { return data_->strength; }

    // A new constraint with the same expression and relation.
    Constraint withStrength(Strength strength) const&;
    Constraint withStrength(Strength strength) &&;

    friend bool operator==(const Constraint& a, const Constraint& b) { return a.data_ == b.data_; }
    std::uintptr_t id() const { return reinterpret_cast<std::uintptr_t>(data_.get()); }

private:
    friend class detail::SolverEngine;

    struct Data {
        Expression expression;
        Relation relation;
        Strength strength;
    };
    std::shared_ptr<Data> data_;
};

// Required constraints from two expressions: `a == b` is `a - b == 0`. `a` is taken by value, so
// that a temporary becomes the constraint's expression without a copy.
Constraint operator==(Expression a, const Expression& b);
Constraint operator<=(Expression a, const Expression& b);
Constraint operator>=(Expression a, const Expression& b);

} // namespace UIKit::Layout

template <>
struct std::hash<UIKit::Layout::Constraint> {
    std::size_t operator()(const UIKit::Layout::Constraint& constraint) const noexcept {
        return std::hash<std::uintptr_t>{}(constraint.id());
    }
};
