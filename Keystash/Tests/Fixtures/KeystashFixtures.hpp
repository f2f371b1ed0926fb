/*
 * Gives the tests small types for the two ways of storing a value that is not storable itself. The
 * two enumeration classes convert to and from a raw value through a constexpr table, and the
 * record lists its fields as coding keys for an encoder to walk.
 */
#pragma once

// Value types the preference tests store: a raw-value enumeration with integer raw values, one
// with text raw values, and a record that codes itself.

#include "Platform/Base/RawEnum.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KeystashFixtures {

class Flavour {
public:
    enum Case : std::uint8_t { sweet, sour, bitter };

private:
    static constexpr auto table() {
        // Raw values are separate from the enumerators' own numbers: sour is 1 as a Case but 2 as
        // a raw value. A raw value outside the table, such as 4, makes fromRawValue give nullopt.
        return Base::rawValueTable<Case, std::int64_t>({{sweet, 1}, {sour, 2}, {bitter, 3}});
    }

public:
    constexpr Flavour(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::int64_t rawValue() const { return table().rawValue(value_); }
    static std::optional<Flavour> fromRawValue(std::int64_t raw) {
        if (auto value = table().fromRawValue(raw)) return Flavour(*value);
        return std::nullopt;
    }

private:
    Case value_;
};

class Texture {
public:
    enum Case : std::uint8_t { crisp, soft };

private:
    static constexpr auto table() {
        // The views point at string literals, so what rawValue() returns stays valid after the
        // object is gone.
        return Base::rawValueTable<Case, std::string_view>({{crisp, "crisp"}, {soft, "soft"}});
    }

public:
    constexpr Texture(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const { return table().rawValue(value_); }
    static std::optional<Texture> fromRawValue(std::string_view raw) {
        if (auto value = table().fromRawValue(raw)) return Texture(*value);
        return std::nullopt;
    }

private:
    Case value_;
};

struct Recipe {
    std::string title;
    std::optional<std::int64_t> servings;
    double rating = 0;

    // Memberwise equality lets a decoded record be compared with its preset; a NaN rating makes a
    // record unequal even to itself.
    friend bool operator==(const Recipe&, const Recipe&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("title", &Recipe::title), Foundation::key("servings", &Recipe::servings),
                               Foundation::key("rating", &Recipe::rating));
};

} // namespace KeystashFixtures
