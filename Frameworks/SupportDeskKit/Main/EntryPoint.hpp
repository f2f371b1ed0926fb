#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace SupportDeskKit {

// Where in the app the support chat was opened, sent to the agents as a user property. The
// raw value is the case's name.
class EntryPoint {
public:
    enum Case : std::uint8_t { settings, premiumPerksPerkList, premiumPerksPerkDetail, premiumReferral };

    constexpr EntryPoint(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    // Exactly one of the raw values, letter case included; absent for anything else.
    static std::optional<EntryPoint> fromRawValue(std::string_view raw);
    static std::span<const EntryPoint> allCases();

private:
    Case value_;
};

} // namespace SupportDeskKit

template <>
struct std::hash<SupportDeskKit::EntryPoint> {
    std::size_t operator()(SupportDeskKit::EntryPoint entryPoint) const noexcept {
        return std::hash<std::string_view>{}(entryPoint.rawValue());
    }
};
