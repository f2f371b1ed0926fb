#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Tracewire {

// How the user found the content an analytics event is about. One text, compared as text.
struct FindMethod {
    std::string rawValue;

    // From a literal: FindMethod method = "search";
    FindMethod(const char* literal) : rawValue(literal) {}
    // From any text, unchanged.
    explicit FindMethod(std::string text) : rawValue(std::move(text)) {}

    // The value for "no known way"; a new value at each call.
    static FindMethod null();

    friend bool operator==(const FindMethod&, const FindMethod&) = default;
};

} // namespace Tracewire

template <>
struct std::hash<Tracewire::FindMethod> {
    std::size_t operator()(const Tracewire::FindMethod& value) const noexcept {
        return std::hash<std::string>{}(value.rawValue);
    }
};
