#pragma once

#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"
#include "Keystash/Sources/Keystash/Detail/ValueKinds.hpp"
#include "Keystash/Sources/Keystash/UserDefaultOverrideRepresentable.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Keystash {

// One preset value for one key, held in memory for a user-interface test's launch arguments and
// never written to a suite. The value lives in one cell that every copy of the override shares
// (the projected value, the copy a LaunchArgumentEncodable keeps), so a value set through any
// copy is seen by all. The cell is not synchronised: use an override and its copies from one
// thread at a time.
//
// Forms:
//   UserDefaultOverride<bool>(true, key)                           storable or raw-value
//   UserDefaultOverride<std::optional<int64_t>>(std::nullopt, key)  absent: no preset
//   UserDefaultOverride<Prefs>(prefs, key, strategy)               coded: the strategy's byte data
//   UserDefaultOverride<std::optional<Prefs>>(prefs, key, strategy)
//   UserDefaultOverride<V>(value, key, transform)                  any transform to a storable
template <class Value>
class UserDefaultOverride final : public UserDefaultOverrideRepresentable {
public:
    using Transform = std::function<std::optional<AnyUserDefaultsStorable>(const Value&)>;

    const std::function<Value()> valueGetter;
    const std::function<void(Value)> valueSetter;
    // The current value through the transform; may throw.
    const std::function<std::optional<AnyUserDefaultsStorable>()> storableValue;

    template <class K>
        requires detail::keyFits<K, Value>
    UserDefaultOverride(Value wrappedValue, const UserDefaults::Key<K>& key, Transform transform)
        : UserDefaultOverride(std::make_shared<Value>(std::move(wrappedValue)), UserDefaults::Key<>(key),
                              std::move(transform)) {}

    template <class K>
        requires detail::keyFits<K, Value> &&
                 (detail::WritableKind<Value> ||
                  (detail::isOptional<Value> && detail::WritableKind<typename Value::value_type>))
    UserDefaultOverride(Value wrappedValue, const UserDefaults::Key<K>& key)
        : UserDefaultOverride(std::move(wrappedValue), key, Transform(&plainStorable)) {}

    template <class K>
        requires detail::keyFits<K, Value> && Foundation::Encodable<Value>
    UserDefaultOverride(Value wrappedValue, const UserDefaults::Key<K>& key, UserDefaults::CodingStrategy strategy)
        : UserDefaultOverride(std::move(wrappedValue), key, Transform([strategy](const Value& value) {
                                  return codedStorable(value, strategy);
                              })) {}

    Value wrappedValue() const { return valueGetter(); }
    void setWrappedValue(Value value) const { valueSetter(std::move(value)); }

    // A copy sharing the cell, seen as any override.
    std::shared_ptr<UserDefaultOverrideRepresentable> projectedValue() const {
        return std::make_shared<UserDefaultOverride>(*this);
    }

    const UserDefaults::Key<>& key() const override { return key_; }
    std::optional<AnyUserDefaultsStorable> getValue() const override { return storableValue(); }

private:
    UserDefaultOverride(std::shared_ptr<Value> cell, UserDefaults::Key<> key, Transform transform)
        : valueGetter([cell] { return *cell; }), valueSetter([cell](Value value) { *cell = std::move(value); }),
          storableValue([cell, transform = std::move(transform)] { return transform(*cell); }), key_(std::move(key)) {}

    template <class V>
    static AnyUserDefaultsStorable asStorable(const V& value) {
        if constexpr (UserDefaultsRawValue<V>) return AnyUserDefaultsStorable(value.rawValue());
        else return AnyUserDefaultsStorable(value);
    }

    static std::optional<AnyUserDefaultsStorable> plainStorable(const Value& value) {
        if constexpr (detail::isOptional<Value>) {
            if (!value) return std::nullopt;
            return asStorable(*value);
        } else {
            return asStorable(value);
        }
    }

    static std::optional<AnyUserDefaultsStorable> codedStorable(const Value& value,
                                                               UserDefaults::CodingStrategy strategy) {
        if constexpr (detail::isOptional<Value>) {
            if (!value) return std::nullopt;
            return AnyUserDefaultsStorable(strategy.encode(*value));
        } else {
            return AnyUserDefaultsStorable(strategy.encode(value));
        }
    }

    UserDefaults::Key<> key_;
};

} // namespace Keystash
