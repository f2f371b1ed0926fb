#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace UIKit {

// The name of an action ("retryButtonTapped:"). Receivers that are found by the name (a target
// of nothing goes to the first responder that answers it) compare names; actions with a target
// also carry the callable that runs.
struct Selector {
    std::string name;

    Selector() = default;
    explicit Selector(std::string name) : name(std::move(name)) {}
    explicit Selector(const char* name) : name(name) {}

    friend bool operator==(const Selector&, const Selector&) = default;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::Selector> {
    std::size_t operator()(const UIKit::Selector& selector) const noexcept {
        return std::hash<std::string_view>{}(selector.name);
    }
};
