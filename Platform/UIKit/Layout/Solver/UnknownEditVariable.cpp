/*
 * Builds the error text from the variable's description, for example `variable "width" has no
 * edit`.
 */
#include "Platform/UIKit/Layout/Solver/UnknownEditVariable.hpp"

namespace UIKit::Layout {

std::string UnknownEditVariable::debugDescription() const {
    return "UnknownEditVariable: " + variable_.debugDescription() + " has no edit";
}

} // namespace UIKit::Layout
