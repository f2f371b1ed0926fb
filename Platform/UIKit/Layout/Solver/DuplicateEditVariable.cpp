/*
 * Builds the error text around the variable's own description, for example `variable "width"
 * already has an edit`.
 */
#include "Platform/UIKit/Layout/Solver/DuplicateEditVariable.hpp"

namespace UIKit::Layout {

std::string DuplicateEditVariable::debugDescription() const {
    return "DuplicateEditVariable: " + variable_.debugDescription() + " already has an edit";
}

} // namespace UIKit::Layout
