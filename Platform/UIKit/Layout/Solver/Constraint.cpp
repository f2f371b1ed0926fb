#include "Platform/UIKit/Layout/Solver/Constraint.hpp"

namespace UIKit::Layout {

Constraint::Constraint(Expression expression, Relation relation, Strength strength)
    : data_(std::make_shared<Data>(Data{std::move(expression), relation, strength})) {}

Constraint Constraint::withStrength(Strength strength) const {
    return Constraint(data_->expression, data_->relation, strength);
}

Constraint operator==(const Expression& a, const Expression& b) { return Constraint(a - b, Relation::equal); }
Constraint operator<=(const Expression& a, const Expression& b) { return Constraint(a - b, Relation::lessThanOrEqual); }
Constraint operator>=(const Expression& a, const Expression& b) { return Constraint(a - b, Relation::greaterThanOrEqual); }

} // namespace UIKit::Layout
