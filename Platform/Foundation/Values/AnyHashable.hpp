#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Foundation {

// A dictionary key of one of the hashable kinds the user-info dictionaries use: text, integers,
// doubles and booleans. Numbers compare by value across their alternatives (the integer 1, the
// unsigned 1 and the double 1.0 are one key); a boolean never equals a number, and text equals
// only text. Every not-a-number is one key, so such a key can be found again.
class AnyHashable {
public:
    using Storage = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

    AnyHashable(std::string value) : storage_(std::move(value)) {}
    AnyHashable(std::string_view value) : storage_(std::in_place_type<std::string>, value) {}
    AnyHashable(const char* value) : storage_(std::in_place_type<std::string>, value) {}
    AnyHashable(std::int64_t value) : storage_(value) {}
    AnyHashable(std::uint64_t value) : storage_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t> &&
                 !std::same_as<T, char>)
    AnyHashable(T value)
        : storage_(std::in_place_type<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>, value) {}
    AnyHashable(double value) : storage_(value) {}
    AnyHashable(bool value) : storage_(value) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(storage_);
    }
    // The alternative T exactly, or null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

    bool isString() const { return is<std::string>(); }
    // The text, or null when the key is not text.
    const std::string* string() const { return as<std::string>(); }

    // The key as text: the text itself, decimal integers, the shortest double that reads back
    // ("1.0", "0.1", "1e+100", "nan", "inf"), "true" / "false".
    std::string description() const;

    std::size_t hash() const noexcept;

    friend bool operator==(const AnyHashable& a, const AnyHashable& b) noexcept;
    // Lets text keys be found without building an AnyHashable.
    friend bool operator==(const AnyHashable& a, std::string_view b) noexcept {
        const std::string* text = a.string();
        return text != nullptr && *text == b;
    }

    // Hash of a text key, equal to AnyHashable(text).hash().
    static std::size_t hashOf(std::string_view text) noexcept { return std::hash<std::string_view>{}(text); }

private:
    Storage storage_;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::AnyHashable> {
    std::size_t operator()(const Foundation::AnyHashable& value) const noexcept { return value.hash(); }
};
