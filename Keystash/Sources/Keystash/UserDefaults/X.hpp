#pragma once

#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"
#include "Keystash/Sources/Keystash/Detail/ValueKinds.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Change.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Observation.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/ValueContainer.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Keystash::UserDefaults {

// The typed face of one suite: reads, writes, registers, removes and observes values under typed
// keys. Three kinds of value are kept: storables as themselves, raw-value types as their raw
// value, and values that code themselves as the byte data of a CodingStrategy (the overloads with
// a strategy argument). Nothing throws: a stored object that can't be read as the type reads as
// absent, a value that can't be encoded removes the key, and both are logged (subsystem
// "com.kitova.keystash", category "UserDefaults.X"; the key is private).
//
// The value type is the key's (Key<T>) or, for an untyped Key<>, the type argument:
//     x(defaults).object(Key<bool>{"flag"});            // std::optional<bool>
//     x(defaults).object<std::int64_t>(Key<>{"count"});
class X {
public:
    using Defaults = std::unordered_map<Key<>, AnyUserDefaultsStorable>;
    template <class T>
    using Handler = std::function<void(const Change<std::optional<T>>&)>;

    explicit X(std::shared_ptr<Foundation::UserDefaults> base) : base_(std::move(base)) {}

    const std::shared_ptr<Foundation::UserDefaults>& base() const { return base_; }

    // The one log handle of every accessor, made on first use.
    static const Foundation::OSLog& log();

    // Reads --------------------------------------------------------------------------------------

    template <class T = void, class K>
        requires detail::ResolvesValue<T, K> && detail::ReadableKind<detail::ResolvedValue<T, K>>
    std::optional<detail::ResolvedValue<T, K>> object(const Key<K>& key) const {
        std::optional<Foundation::PropertyListValue> stored = base_->object(key.rawValue);
        if (!stored) return std::nullopt;
        return convert<detail::ResolvedValue<T, K>>(std::move(*stored), key.rawValue);
    }

    template <class T = void, class K>
        requires detail::ResolvesValue<T, K> && Foundation::Decodable<detail::ResolvedValue<T, K>>
    std::optional<detail::ResolvedValue<T, K>> object(const Key<K>& key, CodingStrategy strategy) const {
        std::optional<Foundation::PropertyListValue> stored = base_->object(key.rawValue);
        if (!stored) return std::nullopt;
        return decodeCoded<detail::ResolvedValue<T, K>>(*stored, strategy, key.rawValue);
    }

    // Writes -------------------------------------------------------------------------------------

    template <class V, class K>
        requires detail::WritesWith<V, K> && detail::WritableKind<detail::WrittenValue<V, K>>
    void set(const V& value, const Key<K>& key) const {
        write(detail::asWritten<K>(value), key.rawValue);
    }

    // On a failed encoding the key is removed: the old value does not survive.
    template <class V, class K>
        requires detail::WritesWith<V, K> && Foundation::Encodable<detail::WrittenValue<V, K>>
    void set(const V& value, const Key<K>& key, CodingStrategy strategy) const {
        std::optional<Foundation::Data> data = encodeValue(detail::asWritten<K>(value), strategy, key.rawValue);
        if (data) {
            base_->set(Foundation::PropertyListValue(std::move(*data)), key.rawValue);
            return;
        }
        logRemovingAfterEncodingFailure(key.rawValue);
        base_->removeObject(key.rawValue);
    }

    template <class K>
    void removeObject(const Key<K>& key) const {
        base_->removeObject(key.rawValue);
    }

    // Registered defaults hold for this process only; written values win over them.
    void register_(const Defaults& defaults) const;
    // The container's latest values, in one registration.
    void register_(const ValueContainer& container) const;

    // Observations: the handler gets `initial` with the current value before the call returns,
    // then `update` on every change; values that can't be read as the type arrive as absent.

    template <class T = void, class K>
        requires detail::ResolvesValue<T, K> && detail::ReadableKind<detail::ResolvedValue<T, K>>
    [[nodiscard]] std::shared_ptr<Observation> observeObject(const Key<K>& key,
                                                             Handler<detail::ResolvedValue<T, K>> handler) const {
        using Value = detail::ResolvedValue<T, K>;
        return Keystash::observeObject(
            base_, key.rawValue,
            [handler = std::move(handler), name = key.rawValue](const Change<std::optional<Foundation::PropertyListValue>>& change) {
                handler(change.map([&](const std::optional<Foundation::PropertyListValue>& object) -> std::optional<Value> {
                    if (!object) return std::nullopt;
                    return convert<Value>(*object, name);
                }));
            });
    }

    template <class T = void, class K>
        requires detail::ResolvesValue<T, K> && Foundation::Decodable<detail::ResolvedValue<T, K>>
    [[nodiscard]] std::shared_ptr<Observation> observeObject(const Key<K>& key, CodingStrategy strategy,
                                                             Handler<detail::ResolvedValue<T, K>> handler) const {
        using Value = detail::ResolvedValue<T, K>;
        return Keystash::observeObject(
            base_, key.rawValue,
            [handler = std::move(handler), strategy, name = key.rawValue](const Change<std::optional<Foundation::PropertyListValue>>& change) {
                handler(change.map([&](const std::optional<Foundation::PropertyListValue>& object) -> std::optional<Value> {
                    if (!object) return std::nullopt;
                    return decodeCoded<Value>(*object, strategy, name);
                }));
            });
    }

    // The steps the operations above share; the key is used only in log messages.

    template <class T, class K>
        requires ReadableUserDefaultsStorable<T>
    std::optional<T> decode(const Foundation::PropertyListValue& object, const Key<K>& context) const {
        return convert<T>(object, context.rawValue);
    }

    template <class T, class K>
        requires Foundation::Decodable<T>
    std::optional<T> decode(const Foundation::PropertyListValue& object, CodingStrategy strategy,
                            const Key<K>& context) const {
        return decodeCoded<T>(object, strategy, context.rawValue);
    }

    template <class V, class K>
        requires Foundation::Encodable<V>
    std::optional<Foundation::Data> encode(const V& value, CodingStrategy strategy, const Key<K>& context) const {
        return encodeValue(value, strategy, context.rawValue);
    }

private:
    template <class T>
    static std::string typeName() {
        if constexpr (UserDefaultsStorable<T>) return storableTypeName<T>();
        else return std::string(Base::typeName<T>());
    }

    // A stored object as a storable or raw-value type (the raw value read first).
    template <class T, class Object>
    static std::optional<T> convert(Object&& object, std::string_view key) {
        if constexpr (UserDefaultsRawValue<T>) {
            std::optional<StoredRawValue<T>> raw = convert<StoredRawValue<T>>(std::forward<Object>(object), key);
            if (!raw) return std::nullopt;
            return T::fromRawValue(*raw);
        } else {
            const std::string_view storedType = object.typeName();
            std::optional<T> value = fromStoredValue<T>(std::forward<Object>(object));
            if (!value) logUndecodable(key, typeName<T>(), storedType);
            return value;
        }
    }

    template <class T>
    static std::optional<T> decodeCoded(const Foundation::PropertyListValue& object, CodingStrategy strategy,
                                        std::string_view key) {
        const Foundation::Data* data = object.as<Foundation::Data>();
        if (data == nullptr) {
            logUndecodable(key, storableTypeName<Foundation::Data>(), object.typeName());
            return std::nullopt;
        }
        try {
            // Asking for absent-or-T reads coded null as absent, without an error.
            return strategy.decode<std::optional<T>>(*data);
        } catch (const std::exception& error) {
            logDecodingFault(key, strategy, typeName<T>(), error);
            return std::nullopt;
        }
    }

    template <class V>
    static std::optional<Foundation::Data> encodeValue(const V& value, CodingStrategy strategy, std::string_view key) {
        try {
            return strategy.encode(value);
        } catch (const std::exception& error) {
            logEncodingFault(key, strategy, error);
            return std::nullopt;
        }
    }

    template <class V>
    void write(const V& value, std::string_view key) const {
        if constexpr (UserDefaultsRawValue<V>) base_->set(Keystash::storableValue(value.rawValue()), key);
        else base_->set(Keystash::storableValue(value), key);
    }

    static void logUndecodable(std::string_view key, std::string_view requestedType, std::string_view storedType);
    static void logDecodingFault(std::string_view key, CodingStrategy strategy, std::string_view requestedType,
                                 const std::exception& error);
    static void logEncodingFault(std::string_view key, CodingStrategy strategy, const std::exception& error);
    static void logRemovingAfterEncodingFailure(std::string_view key);

    std::shared_ptr<Foundation::UserDefaults> base_;
};

} // namespace Keystash::UserDefaults

namespace Keystash {

// The typed accessor of a suite; a new one on every use, over the same storage.
inline UserDefaults::X x(std::shared_ptr<Foundation::UserDefaults> suite) {
    return UserDefaults::X(std::move(suite));
}

} // namespace Keystash
