/*
 * Holds the keys under which the session's environment and region are stored; changing either text
 * would leave values already saved unread.
 */
#include "Frameworks/Core/Main/Session/UserDefaultsKey.hpp"

namespace Core::UserDefaults::Key {

const Keystash::UserDefaults::Key<>& environment() {
    static const Keystash::UserDefaults::Key<> key("environment");
    return key;
}

const Keystash::UserDefaults::Key<>& region() {
    static const Keystash::UserDefaults::Key<> key("region");
    return key;
}

} // namespace Core::UserDefaults::Key
