/*
 * Does the arithmetic on linear expressions by appending terms and scaling them in place. Like
 * terms are not merged: x + x keeps two terms of coefficient 1, and x - x keeps 1 and -1. The
 * binary operators take one operand by value and leave the work to the compound ones.
 */
#include "Platform/UIKit/Layout/Solver/Expression.hpp"

#include <algorithm>

namespace UIKit::Layout {

namespace {

// Room for `more` terms, doubling: a sum built one term at a time grows in linear time.
void makeRoom(std::vector<Term>& terms, std::size_t more) {
    const std::size_t needed = terms.size() + more;
    // With 4 terms in a capacity of 4, one more reserves 8, while ten more reserve 14.
    if (needed > terms.capacity()) terms.reserve(std::max(needed, 2 * terms.capacity()));
}

} // namespace

double Expression::value() const {
    double sum = constant_;
    for (const Term& term : terms_) sum += term.value();
    return sum;
}

Expression& Expression::operator+=(const Expression& other) {
    terms_.insert(terms_.end(), other.terms_.begin(), other.terms_.end());
    constant_ += other.constant_;
    return *this;
}

Expression& Expression::operator-=(const Expression& other) {
    makeRoom(terms_, other.terms_.size());
    for (const Term& term : other.terms_) terms_.emplace_back(term.variable, -term.coefficient);
    constant_ -= other.constant_;
    return *this;
}

Expression& Expression::operator*=(double factor) {
    for (Term& term : terms_) term.coefficient *= factor;
    constant_ *= factor;
    return *this;
}

Expression& Expression::operator/=(double divisor) {
    // Scales by the reciprocal: dividing by 4 multiplies each coefficient and the constant by
    // 0.25.
    return *this *= 1.0 / divisor;
}

Expression operator+(Expression a, const Expression& b) { return a += b; }
Expression operator-(Expression a, const Expression& b) { return a -= b; }
Expression operator-(Expression a) { return a *= -1.0; }
Expression operator*(Expression a, double factor) { return a *= factor; }
Expression operator*(double factor, Expression a) { return a *= factor; }
Expression operator/(Expression a, double divisor) { return a /= divisor; }

} // namespace UIKit::Layout
