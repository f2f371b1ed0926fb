/*
 * Supplies the error's fixed text, without details of the constraint.
 */
#include "Platform/UIKit/Layout/Solver/UnknownConstraint.hpp"

namespace UIKit::Layout {

std::string UnknownConstraint::debugDescription() const {
    return "UnknownConstraint: the constraint is not in the solver";
}

} // namespace UIKit::Layout
