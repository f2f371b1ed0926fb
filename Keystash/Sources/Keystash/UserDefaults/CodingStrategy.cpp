/*
 * Supplies the strategy's log label; any case but json reads "plist".
 */
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"

namespace Keystash::UserDefaults {

std::string_view CodingStrategy::name() const {
    return value_ == json ? "json" : "plist";
}

} // namespace Keystash::UserDefaults
