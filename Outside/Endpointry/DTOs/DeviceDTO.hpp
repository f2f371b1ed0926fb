#pragma once

#include "Outside/Endpointry/DTOs/ChimeCountsDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Endpointry {

// A device registered for push notifications, with its badge and push subscriptions.
struct DeviceDTO {
    // The operating system of the device. Open: any text is held; the two known ones have a case.
    class Platform {
    public:
        enum Case : std::uint8_t {
            ios,
            android,
        };
        static constexpr bool codesAsRawValue = true;

        Platform(Case value);
        // Any text, known or not.
        explicit Platform(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string &rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        static std::optional<Platform> fromRawValue(std::string_view raw) { return Platform(std::string(raw)); }
        static std::span<const Case> knownCases();

        friend bool operator==(const Platform &, const Platform &) = default;

    private:
        std::string rawValue_{};
    };

    std::string token{};
    Platform platform = Platform::ios;
    std::vector<std::string> appBadgeSubscriptions{};
    std::int64_t appBadgeCount = 0;
    ChimeCountsDTO uncheckedCounts{};
    std::vector<std::string> pushNotificationSubscriptions{};

    friend bool operator==(const DeviceDTO &, const DeviceDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("token", &DeviceDTO::token), Foundation::key("platform", &DeviceDTO::platform),
        Foundation::key("app_badge_subscriptions", &DeviceDTO::appBadgeSubscriptions),
        Foundation::key("app_badge_count", &DeviceDTO::appBadgeCount),
        Foundation::key("unchecked_counts", &DeviceDTO::uncheckedCounts),
        Foundation::key("push_notification_subscriptions", &DeviceDTO::pushNotificationSubscriptions));
};

} // namespace Endpointry
