#pragma once

#include "Platform/UIKit/Controls/UIControlState.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace LumoCore {

// One value per control state, keyed by the state's raw bits. A lookup gives the exact state's
// value, else the normal state's, which always exists; there is no partial matching (selected and
// highlighted, 5, never falls back to selected, 4). With an optional Value, an entry holding no
// value is still an entry.
template <typename Value>
class LumoControlStateStore {
public:
    explicit LumoControlStateStore(Value normalValue) { store_.emplace_back(uint64_t{0}, std::move(normalValue)); }

    // Only for optional values: no value in the normal state.
    LumoControlStateStore()
        requires requires { typename Value::value_type; } && std::is_same_v<Value, std::optional<typename Value::value_type>>
        : LumoControlStateStore(Value{}) {}

    const Value& value(UIKit::UIControlState state) const {
        if (const auto* entry = find(state.rawValue))
            return entry->second;
        return store_.front().second;
    }

    void setValue(Value value, UIKit::UIControlState state) {
        const uint64_t key = state.rawValue;
        const auto at = lowerBound(key);
        if (at != store_.end() && at->first == key)
            store_[std::size_t(at - store_.cbegin())].second = std::move(value);
        else
            store_.emplace(at, key, std::move(value));
    }

    const Value& operator[](UIKit::UIControlState state) const { return value(state); }

    // Whether the exact state has its own entry.
    bool hasEntry(UIKit::UIControlState state) const { return find(state.rawValue) != nullptr; }

    // Entries in key order, normal first.
    const std::vector<std::pair<uint64_t, Value>>& entries() const { return store_; }

    friend bool operator==(const LumoControlStateStore& a, const LumoControlStateStore& b)
        requires std::equality_comparable<Value>
    {
        return a.store_ == b.store_;
    }

private:
    using Entry = std::pair<uint64_t, Value>;

    typename std::vector<Entry>::const_iterator lowerBound(uint64_t key) const {
        return std::lower_bound(store_.begin(), store_.end(), key,
                                [](const Entry& entry, uint64_t k) { return entry.first < k; });
    }

    const Entry* find(uint64_t key) const {
        const auto at = lowerBound(key);
        return at != store_.end() && at->first == key ? &*at : nullptr;
    }

    // Sorted by key; key 0 is always present and so always first. Few entries, so a flat vector.
    std::vector<Entry> store_;
};

} // namespace LumoCore
