/*
 * Gives the interface's virtual destructor a single out-of-line definition.
 */
#include "Keystash/Sources/Keystash/UserDefaultOverrideRepresentable.hpp"

namespace Keystash {

UserDefaultOverrideRepresentable::~UserDefaultOverrideRepresentable() = default;

} // namespace Keystash
