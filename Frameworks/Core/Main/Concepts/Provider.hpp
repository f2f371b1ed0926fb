#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Core {

class Region;

// A content provider behind one or more regions; the server knows it by its id.
class Provider {
public:
    // Declaration order (the order of allCases()); the ids are not contiguous.
    enum Case : std::uint8_t {
        us,
        spain,
        indonesia,
        thailand,
        vietnam,
        france,
        mena,
        brazil,
        germany,
        taiwan,
        italy,
        iran,
        hungary,
        denmark,
        poland,
        greece,
        russia,
        india,
        malaysia,
        romania,
        china,
        hausa,
        gujarati,
        bengali,
        tamil,
        marathi,
        turkey,
    };

    constexpr Provider(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The provider id.
    std::int64_t rawValue() const;
    std::int64_t id() const { return rawValue(); }
    static std::optional<Provider> fromRawValue(std::int64_t id);
    static std::optional<Provider> fromId(std::int64_t id) { return fromRawValue(id); }
    static std::span<const Provider> allCases();
    static constexpr Provider default_() { return us; }

    std::string_view name() const;
    // In the provider's own order; never empty.
    std::span<const Region> regions() const;
    Region primaryRegion() const;
    // A fixed tag for taiwan, denmark, china and turkey; else the language of the primary
    // region's localization.
    std::string_view websiteLocaleIdentifier() const;

    // allCases() with the region's provider moved to the front, then without the excluded ones.
    static std::vector<Provider> providers(Region prioritising, std::span<const Provider> excluding);

private:
    Case value_;
};

} // namespace Core

template <>
struct std::hash<Core::Provider> {
    std::size_t operator()(Core::Provider provider) const noexcept {
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Core::Provider::Case>(provider)));
    }
};

// Callers of regions() and primaryRegion() need the whole Region.
#include "Frameworks/Core/Main/Concepts/Region.hpp"
