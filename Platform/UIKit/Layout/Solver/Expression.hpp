#pragma once

#include "Platform/UIKit/Layout/Solver/Term.hpp"

#include <vector>

namespace UIKit::Layout {

// A linear expression: sum of terms plus a constant. Built with +, -, unary -, and * or / by a
// number; a variable, a term and a number convert to an expression. A variable may appear in more
// than one term; the solver adds such terms up.
class Expression {
public:
    Expression(double constant = 0) : constant_(constant) {}
    // Not through an initializer list, whose elements could only be copied.
    Expression(const Variable& variable) { terms_.emplace_back(variable); }
    Expression(Term term) { terms_.push_back(std::move(term)); }
    Expression(std::vector<Term> terms, double constant = 0) : terms_(std::move(terms)), constant_(constant) {}

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }
    void setConstant(double constant) { constant_ = constant; }

    // The expression evaluated with the variables' current values.
    double value() const;

    Expression& operator+=(const Expression& other);
    Expression& operator-=(const Expression& other);
    Expression& operator*=(double factor);
    Expression& operator/=(double divisor);

private:
    std::vector<Term> terms_;
    double constant_ = 0;
};

Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);
Expression operator-(Expression a);
Expression operator*(Expression a, double factor);
Expression operator*(double factor, Expression a);
Expression operator/(Expression a, double divisor);

} // namespace UIKit::Layout
