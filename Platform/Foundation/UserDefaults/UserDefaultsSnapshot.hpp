#pragma once

#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <memory>
#include <string_view>

namespace Foundation {

// The searched domains of a suite at one moment, never changed once made: readers share it
// without a lock while writers make the next one. A domain nobody changed is shared between
// snapshots.
struct UserDefaultsSnapshot {
    using Dictionary = PropertyListValue::Dictionary;

    std::shared_ptr<const Dictionary> arguments;
    std::shared_ptr<const PropertyListValue> persistent;  // a dictionary
    std::shared_ptr<const Dictionary> registration;

    // The value that key reads, in search order; null when no domain holds it.
    const PropertyListValue* find(std::string_view key) const {
        return find(*arguments, *persistent->as<Dictionary>(), *registration, key);
    }

    static const PropertyListValue* find(const Dictionary& arguments, const Dictionary& persistent,
                                         const Dictionary& registration, std::string_view key) {
        for (const Dictionary* domain : {&arguments, &persistent, &registration}) {
            if (domain->empty()) continue;
            const auto found = domain->find(key);
            if (found != domain->end()) return &found->second;
        }
        return nullptr;
    }
};

} // namespace Foundation
