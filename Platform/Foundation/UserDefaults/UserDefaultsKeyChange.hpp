#pragma once

#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Foundation {

// One delivery to a key observer of a user-defaults suite. The values are what a read of the key
// gave before and after the change (absent: no value in any domain).
struct UserDefaultsKeyChange {
    enum class Kind : std::uint8_t {
        initial,  // made while the observer was registered; carries no old value
        update,   // a later write, removal or domain change
    };

    Kind kind = Kind::initial;
    std::string_view key;  // valid during the call only
    std::optional<PropertyListValue> oldValue;
    std::optional<PropertyListValue> newValue;

    bool isInitial() const { return kind == Kind::initial; }
};

} // namespace Foundation
