#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace Foundation {

// The name of a notification: any text. Known names are functions of their owners returning a
// function-local constant.
struct NotificationName {
    std::string rawValue;

    explicit NotificationName(std::string raw) : rawValue(std::move(raw)) {}
    explicit NotificationName(std::string_view raw) : rawValue(raw) {}
    explicit NotificationName(const char* raw) : rawValue(raw) {}

    friend bool operator==(const NotificationName&, const NotificationName&) = default;
    friend auto operator<=>(const NotificationName&, const NotificationName&) = default;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::NotificationName> {
    std::size_t operator()(const Foundation::NotificationName& name) const noexcept {
        return std::hash<std::string>{}(name.rawValue);
    }
};
