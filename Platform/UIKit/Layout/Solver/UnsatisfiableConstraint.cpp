/*
 * Supplies the error's fixed text; the conflicting constraint is available from constraint(), not
 * from here.
 */
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

namespace UIKit::Layout {

std::string UnsatisfiableConstraint::debugDescription() const {
    return "UnsatisfiableConstraint: the required constraint conflicts with the other required constraints";
}

} // namespace UIKit::Layout
