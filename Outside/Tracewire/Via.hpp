#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Tracewire {

// The interface element through which an analytics event came about. One text, compared as text.
struct Via {
    std::string rawValue;

    // From a literal: Via via = "bookmark";
    Via(const char* literal) : rawValue(literal) {}
    explicit Via(std::string text) : rawValue(std::move(text)) {}

    friend bool operator==(const Via&, const Via&) = default;
};

} // namespace Tracewire

template <>
struct std::hash<Tracewire::Via> {
    std::size_t operator()(const Tracewire::Via& value) const noexcept {
        return std::hash<std::string>{}(value.rawValue);
    }
};
