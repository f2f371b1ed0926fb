/*
 * Supplies a value holding the ordinary text "null", so FindMethod("null") equals it.
 */
#include "Outside/Tracewire/FindMethod.hpp"

namespace Tracewire {

FindMethod FindMethod::null() {
    return FindMethod("null");
}

} // namespace Tracewire
