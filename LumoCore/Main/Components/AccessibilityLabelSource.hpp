/*
 * Holds a two-case choice in a variant: a fixed label or a marker to follow the current one.
 * Callers build it through the two factories and query it by case type.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace LumoCore::detail {

// Where a control's accessibility label comes from: pinned from outside, or following the label
// for the current state.
class AccessibilityLabelSource {
public:
    struct Manual {
        std::string label;
        bool operator==(const Manual&) const = default;
    };
    struct FollowLabel {
        bool operator==(const FollowLabel&) const = default;
    };

    static AccessibilityLabelSource manual(std::string label) { return AccessibilityLabelSource(Manual{std::move(label)}); }
    static AccessibilityLabelSource followLabel() { return AccessibilityLabelSource(FollowLabel{}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        // Gives null when the other case is held; the pointer refers into this object and must not
        // outlive it.
        return std::get_if<Case>(&value_);
    }

    // Two manual sources are equal when their labels match; two following sources are equal.
    bool operator==(const AccessibilityLabelSource&) const = default;

private:
    explicit AccessibilityLabelSource(std::variant<Manual, FollowLabel> value) : value_(std::move(value)) {}

    std::variant<Manual, FollowLabel> value_;
};

} // namespace LumoCore::detail
