/*
 * Supplies the fixed text of the error; it does not say which constraint was meant.
 */
#include "Platform/UIKit/Layout/Solver/DuplicateConstraint.hpp"

namespace UIKit::Layout {

std::string DuplicateConstraint::debugDescription() const {
    return "DuplicateConstraint: the constraint is already in the solver";
}

} // namespace UIKit::Layout
