#pragma once

#include "Keystash/Sources/Keystash/Detail/ValueKinds.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Change.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Observation.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Keystash {

// One typed preference: a key of a suite read, written, reset and observed as a Value. It holds
// no value: every read asks the suite and every write goes straight to it, so two properties on
// one key always agree. The default lives only here; it is never written or registered, and a
// value registered with the suite wins over it.
//
// Forms (the key's type, when it has one, must be Value or the Value an absent-able form holds):
//   UserDefault<bool>(false, key, store)                  storable or raw-value, with a default
//   UserDefault<Prefs>(Prefs{}, key, strategy, store)     coded, with a default
//   UserDefault<bool>(key, store, false)                  the same, the default given last
//   UserDefault<Prefs>(key, strategy, store, Prefs{})
//   UserDefault<std::optional<std::string>>(key, store)   absent-able: absent when nothing usable
//   UserDefault<std::optional<Prefs>>(key, strategy, store)   is stored; writing absent removes
// A stored value that can't be read as Value reads as the default (or absent); a coded value whose
// encoding fails leaves the key removed. The typed accessor logs both.
template <class Value>
class UserDefault {
public:
    using Handler = std::function<void(const UserDefaults::Change<Value>&)>;
    using GetValue = std::function<Value()>;
    using SetValue = std::function<void(Value)>;
    using ResetValue = std::function<void()>;
    using ObserveValue = std::function<std::shared_ptr<UserDefaults::Observation>(Handler)>;
    using Store = std::shared_ptr<Foundation::UserDefaults>;

    const GetValue getValue;
    const SetValue setValue;
    const ResetValue resetValue;
    const ObserveValue observeValue;

    UserDefault(GetValue getValue, SetValue setValue, ResetValue resetValue, ObserveValue observeValue)
        : getValue(std::move(getValue)), setValue(std::move(setValue)), resetValue(std::move(resetValue)),
          observeValue(std::move(observeValue)) {}

    // Storable or raw-value, with a default.
    template <class K>
        requires detail::keyFits<K, Value> && detail::ReadableKind<Value>
    UserDefault(Value wrappedValue, const UserDefaults::Key<K>& key, Store store)
        : UserDefault(withDefault(UserDefaults::Key<>(key), std::move(store), std::move(wrappedValue))) {}

    // Coded, with a default. A Value that admits absence encodes absence like any other value.
    template <class K>
        requires detail::keyFits<K, Value> && Foundation::Encodable<Value> && Foundation::Decodable<Value>
    UserDefault(Value wrappedValue, const UserDefaults::Key<K>& key, UserDefaults::CodingStrategy strategy, Store store)
        : UserDefault(codedWithDefault(UserDefaults::Key<>(key), strategy, std::move(store), std::move(wrappedValue))) {}

    template <class K>
        requires detail::keyFits<K, Value> && detail::ReadableKind<Value>
    UserDefault(const UserDefaults::Key<K>& key, Store store, Value defaultValue)
        : UserDefault(std::move(defaultValue), key, std::move(store)) {}

    template <class K>
        requires detail::keyFits<K, Value> && Foundation::Encodable<Value> && Foundation::Decodable<Value>
    UserDefault(const UserDefaults::Key<K>& key, UserDefaults::CodingStrategy strategy, Store store, Value defaultValue)
        : UserDefault(std::move(defaultValue), key, strategy, std::move(store)) {}

    // Absent-able storable or raw-value.
    template <class K>
        requires detail::isOptional<Value> && detail::keyFits<K, Value> &&
                 detail::ReadableKind<typename Value::value_type>
    UserDefault(const UserDefaults::Key<K>& key, Store store)
        : UserDefault(absentable(UserDefaults::Key<>(key), std::move(store))) {}

    // Absent-able coded.
    template <class K>
        requires detail::isOptional<Value> && detail::keyFits<K, Value> &&
                 Foundation::Encodable<typename Value::value_type> && Foundation::Decodable<typename Value::value_type>
    UserDefault(const UserDefaults::Key<K>& key, UserDefaults::CodingStrategy strategy, Store store)
        : UserDefault(codedAbsentable(UserDefaults::Key<>(key), strategy, std::move(store))) {}

    Value wrappedValue() const { return getValue(); }
    void setWrappedValue(Value value) const { setValue(std::move(value)); }
    // An in-place change: one read, the change on the copy, one write of the whole value.
    template <class Modify>
        requires std::invocable<Modify&, Value&>
    void modifyWrappedValue(Modify&& modify) const {
        Value value = getValue();
        modify(value);
        setValue(std::move(value));
    }

    UserDefault projectedValue() const { return *this; }

    void reset() const { resetValue(); }

    // Delivers the current value at once as `initial`, then every change as `update`, until the
    // returned observation is invalidated or released.
    [[nodiscard]] std::shared_ptr<UserDefaults::Observation> addObserver(Handler handler) const {
        return observeValue(std::move(handler));
    }

private:
    static UserDefault withDefault(UserDefaults::Key<> key, Store store, Value defaultValue) {
        return UserDefault(
            [store, key, defaultValue]() -> Value {
                std::optional<Value> value = x(store).template object<Value>(key);
                return value ? std::move(*value) : defaultValue;
            },
            [store, key](Value value) { x(store).set(value, key); },
            [store, key]() { x(store).removeObject(key); },
            [store, key, defaultValue](Handler handler) {
                return x(store).template observeObject<Value>(
                    key, [handler = std::move(handler), defaultValue](const UserDefaults::Change<std::optional<Value>>& change) {
                        handler(change.map([&](const std::optional<Value>& value) { return value ? *value : defaultValue; }));
                    });
            });
    }

    static UserDefault codedWithDefault(UserDefaults::Key<> key, UserDefaults::CodingStrategy strategy, Store store,
                                        Value defaultValue) {
        return UserDefault(
            [store, key, strategy, defaultValue]() -> Value {
                std::optional<Value> value = x(store).template object<Value>(key, strategy);
                return value ? std::move(*value) : defaultValue;
            },
            [store, key, strategy](Value value) { x(store).set(value, key, strategy); },
            [store, key]() { x(store).removeObject(key); },
            [store, key, strategy, defaultValue](Handler handler) {
                return x(store).template observeObject<Value>(
                    key, strategy,
                    [handler = std::move(handler), defaultValue](const UserDefaults::Change<std::optional<Value>>& change) {
                        handler(change.map([&](const std::optional<Value>& value) { return value ? *value : defaultValue; }));
                    });
            });
    }

    static UserDefault absentable(UserDefaults::Key<> key, Store store) {
        using Inner = typename Value::value_type;
        return UserDefault(
            [store, key]() -> Value { return x(store).template object<Inner>(key); },
            [store, key](Value value) {
                if (value) x(store).set(*value, key);
                else x(store).removeObject(key);
            },
            [store, key]() { x(store).removeObject(key); },
            [store, key](Handler handler) { return x(store).template observeObject<Inner>(key, std::move(handler)); });
    }

    static UserDefault codedAbsentable(UserDefaults::Key<> key, UserDefaults::CodingStrategy strategy, Store store) {
        using Inner = typename Value::value_type;
        return UserDefault(
            [store, key, strategy]() -> Value { return x(store).template object<Inner>(key, strategy); },
            [store, key, strategy](Value value) {
                if (value) x(store).set(*value, key, strategy);
                else x(store).removeObject(key);
            },
            [store, key]() { x(store).removeObject(key); },
            [store, key, strategy](Handler handler) {
                return x(store).template observeObject<Inner>(key, strategy, std::move(handler));
            });
    }
};

} // namespace Keystash
