#pragma once

#include "Outside/Entityset/ChimeType.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Entityset {

// A device registered for push notifications: which activity kinds count towards its badge,
// which pushes it takes, and what is still unchecked.
struct Device {
    // The app runs on one platform only.
    class Platform {
    public:
        enum Case : std::uint8_t {
            ios,
        };
        static constexpr bool codesAsRawValue = true;

        constexpr Platform(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        static std::optional<Platform> fromRawValue(std::string_view raw);
        static std::span<const Platform> allCases();

    private:
        Case value_;
    };

    std::string token{};
    Platform platform = Platform::ios;
    std::unordered_set<ChimeType> appBadgeSubscriptions{};
    std::int64_t appBadgeCount = 0;
    std::vector<std::string> pushNotificationSubscriptions{};
    std::unordered_map<ChimeType, std::int64_t> uncheckedCounts{};

    friend bool operator==(const Device &, const Device &) = default;
};

} // namespace Entityset
