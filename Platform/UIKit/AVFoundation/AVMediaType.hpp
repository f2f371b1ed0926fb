#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace AVFoundation {

// AVMediaType: an open set of media kinds, named by their platform text.
struct AVMediaType {
    std::string rawValue;

    explicit AVMediaType(std::string raw) : rawValue(std::move(raw)) {}

    static const AVMediaType& video(); // "vide"
    static const AVMediaType& audio(); // "soun"

    friend bool operator==(const AVMediaType&, const AVMediaType&) = default;
};

} // namespace AVFoundation

template <>
struct std::hash<AVFoundation::AVMediaType> {
    std::size_t operator()(const AVFoundation::AVMediaType& type) const noexcept {
        return std::hash<std::string_view>{}(type.rawValue);
    }
};
