#pragma once

#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"

#include <optional>

namespace Keystash {

// A preset preference value for one key, read without knowing its value type.
class UserDefaultOverrideRepresentable {
public:
    virtual ~UserDefaultOverrideRepresentable();

    virtual const UserDefaults::Key<>& key() const = 0;
    // The value to preset now; absent means no preset for the key. May throw (a coder's error).
    virtual std::optional<AnyUserDefaultsStorable> getValue() const = 0;

protected:
    UserDefaultOverrideRepresentable() = default;
    UserDefaultOverrideRepresentable(const UserDefaultOverrideRepresentable&) = default;
    UserDefaultOverrideRepresentable& operator=(const UserDefaultOverrideRepresentable&) = default;
};

} // namespace Keystash
