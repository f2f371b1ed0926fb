/*
 * Pairs a variable with its factor; value() reads the variable at call time, so 2 * x gives 10
 * while x is 5.
 */
#pragma once

#include "Platform/UIKit/Layout/Solver/Variable.hpp"

namespace UIKit::Layout {

// coefficient * variable.
struct Term {
    Term(Variable variable, double coefficient = 1) : variable(std::move(variable)), coefficient(coefficient) {}

    double value() const { return coefficient * variable.value(); }

    Variable variable;
    double coefficient;
};

} // namespace UIKit::Layout
