#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Tracewire {

// The screen an analytics event comes from. One text, compared as text.
struct Ref {
    std::string rawValue;

    // From a literal: Ref ref = "challenge_page";
    Ref(const char* literal) : rawValue(literal) {}
    explicit Ref(std::string text) : rawValue(std::move(text)) {}

    friend bool operator==(const Ref&, const Ref&) = default;
};

} // namespace Tracewire

template <>
struct std::hash<Tracewire::Ref> {
    std::size_t operator()(const Tracewire::Ref& value) const noexcept {
        return std::hash<std::string>{}(value.rawValue);
    }
};
