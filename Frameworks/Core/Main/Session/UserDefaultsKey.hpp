#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"

// Keys of the session data store in the main app group's suite.
namespace Core::UserDefaults::Key {

// The server environment, stored as the option's integer raw value.
const Keystash::UserDefaults::Key<>& environment();
// The region, stored as the region's id.
const Keystash::UserDefaults::Key<>& region();

} // namespace Core::UserDefaults::Key
