/*
 * Builds the error's message, naming the variable whose edit was requested as required.
 */
#include "Platform/UIKit/Layout/Solver/BadRequiredStrength.hpp"

namespace UIKit::Layout {

std::string BadRequiredStrength::debugDescription() const {
    return "BadRequiredStrength: the edit of " + variable_.debugDescription() + " cannot be required";
}

} // namespace UIKit::Layout
