/*
 * Wraps a one-byte enum in a class so that an item kind can be compared and switched on like a
 * plain enum, yet be turned into text and back, where the way back may yield nothing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Entityset {

// The kinds of item a reaction can be attached to.
class ReactionResourceType {
public:
    enum Case : std::uint8_t {
        recipe,
        comment,
        tip,
    };
    static constexpr bool codesAsRawValue = true;

    constexpr ReactionResourceType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<ReactionResourceType> fromRawValue(std::string_view raw);
    static std::span<const ReactionResourceType> allCases();

private:
    Case value_;
};

} // namespace Entityset
