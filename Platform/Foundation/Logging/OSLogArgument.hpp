#pragma once

#include "Platform/Foundation/Logging/OSLogPrivacy.hpp"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Foundation {

// One argument of a log call. It refers to text without copying it, so it lives only for the
// call it is passed to.
class OSLogArgument {
public:
    using Value = std::variant<std::string_view, std::int64_t, std::uint64_t, double, bool>;

    OSLogArgument(std::string_view text) : value_(text) {}
    OSLogArgument(const std::string& text) : value_(std::string_view(text)) {}
    // A null pointer prints as "(null)".
    OSLogArgument(const char* text) : value_(text ? std::string_view(text) : std::string_view("(null)")) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    OSLogArgument(T number)
        : value_(std::in_place_type<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>, number) {}
    OSLogArgument(double number) : value_(number) {}
    OSLogArgument(float number) : value_(static_cast<double>(number)) {}
    OSLogArgument(bool flag) : value_(flag) {}

    // The same argument, shown whatever the format says ("%{private}" still hides it).
    static OSLogArgument public_(OSLogArgument argument) {
        argument.privacy_ = OSLogPrivacy::public_;
        return argument;
    }
    // The same argument, always shown as "<private>".
    static OSLogArgument private_(OSLogArgument argument) {
        argument.privacy_ = OSLogPrivacy::private_;
        return argument;
    }

    const Value& value() const { return value_; }
    OSLogPrivacy privacy() const { return privacy_; }
    bool isText() const { return std::holds_alternative<std::string_view>(value_); }

private:
    Value value_;
    OSLogPrivacy privacy_ = OSLogPrivacy::automatic;
};

} // namespace Foundation
