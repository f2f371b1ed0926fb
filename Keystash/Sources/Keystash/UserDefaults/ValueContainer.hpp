#pragma once

#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"
#include "Keystash/Sources/Keystash/Detail/ValueKinds.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace Keystash::UserDefaults {

// Keys with storable values, in the order they were set: the source of preset launch arguments
// and of registered defaults. A key set again keeps only its latest value and moves to the place
// of that latest set.
class ValueContainer {
public:
    using Contents = std::unordered_map<Key<>, AnyUserDefaultsStorable>;

    ValueContainer() = default;

    // A storable value as itself, a raw-value type as its raw value.
    template <class V, class K>
        requires detail::WritesWith<V, K> && detail::WritableKind<detail::WrittenValue<V, K>>
    void set(const V& value, const Key<K>& key) {
        const auto& written = detail::asWritten<K>(value);
        if constexpr (UserDefaultsRawValue<detail::WrittenValue<V, K>>) record(key, written.rawValue());
        else record(key, written);
    }

    // The byte data the strategy makes of the value. Throws the coder's error, and then the
    // container stays as it was.
    template <class V, class K>
        requires detail::WritesWith<V, K> && Foundation::Encodable<detail::WrittenValue<V, K>>
    void set(const V& value, const Key<K>& key, CodingStrategy strategy) {
        record(key, strategy.encode(detail::asWritten<K>(value)));
    }

    // The latest value of each key.
    const Contents& contents() const { return contents_; }

    // For each key, in the order in which it was last set: "-" and the key, then the value's
    // fragment.
    std::vector<std::string> launchArguments() const;

private:
    void record(Key<> key, AnyUserDefaultsStorable value);

    Contents contents_;
    // One entry per set, repeats included.
    std::vector<Key<>> order_;
};

} // namespace Keystash::UserDefaults
