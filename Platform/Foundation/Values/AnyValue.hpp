#pragma once

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/AnyHashable.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Foundation {

// A value of the user-info model ([AnyHashable: Any]): null, boolean, signed and unsigned 64-bit
// integers, double, text, Data, Date, URL, arrays, insertion-ordered dictionaries and opaque
// objects that have no JSON form. Readers never convert between kinds: text is never read as a
// number, a number never as a boolean, a boolean never as a number.
class AnyValue {
public:
    using Array = std::vector<AnyValue>;
    using Dictionary = AnyDictionary;

    // A shared object of any type; equal to another only when it is the same object.
    class Opaque {
    public:
        template <class T>
        explicit Opaque(std::shared_ptr<const T> object)
            : object_(std::move(object)), type_(&typeid(T)), typeName_(Base::typeName<T>()) {}

        // The object when it is a T, else null.
        template <class T>
        const T* get() const {
            return *type_ == typeid(T) ? static_cast<const T*>(object_.get()) : nullptr;
        }
        std::string_view typeName() const { return typeName_; }

        friend bool operator==(const Opaque& a, const Opaque& b) { return a.object_ == b.object_; }

    private:
        std::shared_ptr<const void> object_;
        const std::type_info* type_;
        std::string_view typeName_;
    };

    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Data, Date,
                                 URL, Array, Dictionary, Opaque>;

    AnyValue() : storage_(nullptr) {}
    AnyValue(std::nullptr_t) : storage_(nullptr) {}
    AnyValue(bool value) : storage_(value) {}
    AnyValue(std::int64_t value) : storage_(value) {}
    AnyValue(std::uint64_t value) : storage_(value) {}
    // Narrower integers widen to the 64-bit alternative of their signedness.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t> &&
                 !std::same_as<T, char>)
    AnyValue(T value)
        : storage_(std::in_place_type<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>, value) {}
    AnyValue(double value) : storage_(value) {}
    AnyValue(std::string value) : storage_(std::move(value)) {}
    AnyValue(std::string_view value) : storage_(std::in_place_type<std::string>, value) {}
    AnyValue(const char* value) : storage_(std::in_place_type<std::string>, value) {}
    AnyValue(Data value) : storage_(std::move(value)) {}
    AnyValue(Date value) : storage_(value) {}
    AnyValue(URL value) : storage_(std::move(value)) {}
    AnyValue(Array value) : storage_(std::move(value)) {}
    AnyValue(Dictionary value) : storage_(std::move(value)) {}
    AnyValue(Opaque value) : storage_(std::move(value)) {}

    template <class T>
    static AnyValue opaque(std::shared_ptr<const T> object) {
        return AnyValue(Opaque(std::move(object)));
    }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(storage_);
    }
    // The alternative T exactly, or null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage_);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }
    Storage& mutableStorage() { return storage_; }

    bool isNull() const { return is<std::nullptr_t>(); }
    // Any of the three number alternatives (never a boolean).
    bool isNumber() const { return is<std::int64_t>() || is<std::uint64_t>() || is<double>(); }

    // Only a boolean.
    std::optional<bool> boolValue() const;
    // A number whose value the type holds exactly (5.0 gives 5; 5.5, 2^63 or a boolean give absent).
    std::optional<std::int64_t> int64Value() const;
    std::optional<std::uint64_t> uint64Value() const;
    std::optional<double> doubleValue() const;

    // The text, or null for any other kind.
    const std::string* string() const { return as<std::string>(); }
    const Data* data() const { return as<Data>(); }
    const Date* date() const { return as<Date>(); }
    const URL* url() const { return as<URL>(); }
    const Array* array() const { return as<Array>(); }
    const Dictionary* dictionary() const { return as<Dictionary>(); }
    // The object of an opaque value when it is a T, else null.
    template <class T>
    const T* opaqueObject() const {
        const Opaque* value = as<Opaque>();
        return value != nullptr ? value->get<T>() : nullptr;
    }

    // The kind's name for log messages: "Null", "Bool", "Int64", "UInt64", "Double", "String",
    // "Data", "Date", "URL", "Array", "Dictionary", or the opaque object's type name.
    std::string_view typeName() const;

    // Readable text of the value: text itself, numbers as AnyHashable::description, booleans
    // "true"/"false", "null", a URL's absolute string, a date's internet form, "<n bytes>",
    // "<TypeName>" for an opaque object, arrays "[1, \"a\"]" and dictionaries "[\"k\": 1]" (texts
    // inside them quoted; "[:]" when empty).
    std::string description() const;

    // Structural: same alternative, equal contents (numbers do not equal across alternatives).
    friend bool operator==(const AnyValue& a, const AnyValue& b);

private:
    Storage storage_;
};

inline std::size_t AnyDictionary::size() const { return entries_.size(); }
inline bool AnyDictionary::isEmpty() const { return entries_.empty(); }
inline AnyDictionary::const_iterator AnyDictionary::begin() const { return entries_.begin(); }
inline AnyDictionary::const_iterator AnyDictionary::end() const { return entries_.end(); }

} // namespace Foundation
