/*
 * Keeps each set in two places, a map with the latest value per key and a list of keys in set
 * order, and joins them into launch arguments.
 */
#include "Keystash/Sources/Keystash/UserDefaults/ValueContainer.hpp"

#include <string_view>
#include <unordered_set>

namespace Keystash::UserDefaults {

void ValueContainer::record(Key<> key, AnyUserDefaultsStorable value) {
    // The map copies the key here, before the next line moves it away.
    contents_.insert_or_assign(key, std::move(value));
    order_.push_back(std::move(key));
}

std::vector<std::string> ValueContainer::launchArguments() const {
    // Walking the sets backwards meets each key first at its last set.
    std::vector<const Key<>*> keys;
    keys.reserve(contents_.size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(contents_.size());
    for (auto entry = order_.rbegin(); entry != order_.rend(); ++entry) {
        if (seen.insert(entry->rawValue).second) keys.push_back(&*entry);
    }

    std::vector<std::string> arguments;
    arguments.reserve(keys.size() * 2);
    // After sets of a, b, a the backward walk collected a, b; reversing it gives b, a, the order
    // of last sets.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        arguments.push_back("-" + (*key)->rawValue);
        arguments.push_back(contents_.at(**key).storableXMLValue());
    }
    return arguments;
}

} // namespace Keystash::UserDefaults
