#include "Platform/UIKit/Layout/Solver/Constraint.hpp"

#include <utility>

namespace UIKit::Layout {

Constraint::Constraint(Expression expression, Relation relation, Strength strength)
    : data_(std::make_shared<Data>(Data{std::move(expression), relation, strength})) {}

Constraint Constraint::withStrength(Strength strength) const& {
    return Constraint(data_->expression, data_->relation, strength);
}

// An expiring handle that alone holds its data, as `(x == 44).withStrength(weak)` makes: no other
// handle can see the data, so it becomes the new constraint's without a copy.
Constraint Constraint::withStrength(Strength strength) && {
    if (data_.use_count() != 1) return std::as_const(*this).withStrength(strength);
    data_->strength = strength;
    return std::move(*this);
}

Constraint operator==(Expression a, const Expression& b) { return Constraint(std::move(a -= b), Relation::equal); }
Constraint operator<=(Expression a, const Expression& b) {
    return Constraint(std::move(a -= b), Relation::lessThanOrEqual);
}
Constraint operator>=(Expression a, const Expression& b) {
    return Constraint(std::move(a -= b), Relation::greaterThanOrEqual);
}

} // namespace UIKit::Layout
