/*
 * Puts the stored name of the offending number into the error text.
 */
#include "Platform/UIKit/Layout/Solver/NonFiniteValue.hpp"

namespace UIKit::Layout {

std::string NonFiniteValue::debugDescription() const {
    return "NonFiniteValue: " + what_ + " is not a finite number";
}

} // namespace UIKit::Layout
