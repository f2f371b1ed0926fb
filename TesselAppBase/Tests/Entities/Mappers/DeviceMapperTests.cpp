/*
 * Decodes device payloads and checks how DeviceMapper treats subscriptions, platform and counts.
 * The two subscription lists follow different rules: badge kinds are turned into a set of known
 * values, while push kinds remain a list of plain strings. Counts are compared with the output of
 * ChimeCountsMapper for the same input, so their conversion rules are not restated here.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ChimeCountsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DeviceMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using namespace TesselAppBase;
using Entityset::ChimeType;

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

TEST(DeviceMapper, BadgeSubscriptionsDropUnknownKindsAndRepeatsWhilePushSubscriptionsStayAsSent) {
    // Of the five badge entries, not_a_kind matches no kind, the second comment is a repeat, and
    // Comment differs in case, which leaves two. The three push entries keep their order, the
    // repeat and the unknown text.
    const auto dto = decode<Endpointry::DeviceDTO>(R"({
        "token": "abc123", "platform": "ios", "app_badge_count": 4,
        "app_badge_subscriptions": ["comment", "not_a_kind", "cooksnap", "comment", "Comment"],
        "push_notification_subscriptions": ["comment", "not_a_kind", "comment"],
        "unchecked_counts": {"comment": 2, "cooksnap": 0}})");
    const auto device = DeviceMapper::toEntity(dto);
    EXPECT_EQ(device.token, "abc123");
    EXPECT_EQ(device.platform, Entityset::Device::Platform::ios);
    EXPECT_EQ(device.appBadgeCount, 4);
    EXPECT_EQ(device.appBadgeSubscriptions, (std::unordered_set<ChimeType>{ChimeType::comment, ChimeType::cooksnap}));
    EXPECT_EQ(device.pushNotificationSubscriptions, (std::vector<std::string>{"comment", "not_a_kind", "comment"}));
    // Guards the next comparison, which two empty results would also satisfy.
    EXPECT_FALSE(device.uncheckedCounts.empty());
    EXPECT_EQ(device.uncheckedCounts, ChimeCountsMapper::toEntity(dto.uncheckedCounts));
}

TEST(DeviceMapper, EveryTransferPlatformGivesTheModelsOnlyPlatform) {
    for (const std::string_view platform : {"ios", "android", "something_else"}) {
        // The transfer platform is built from arbitrary text, so something_else is a valid input
        // here and not an error. Streaming the platform names the failing case in the loop.
        Endpointry::DeviceDTO dto{.token = "t", .platform = Endpointry::DeviceDTO::Platform(std::string(platform))};
        EXPECT_EQ(DeviceMapper::toEntity(dto).platform, Entityset::Device::Platform::ios) << platform;
    }
}

TEST(DeviceMapper, AMinimalDeviceHasEmptySubscriptionsAndNoCounts) {
    const auto device = DeviceMapper::toEntity(decode<Endpointry::DeviceDTO>(R"({
        "token": "", "platform": "android", "app_badge_count": 0, "app_badge_subscriptions": [],
        "push_notification_subscriptions": [], "unchecked_counts": {}})"));
    // The payload says android but ios is expected. The remaining fields come from the entity's
    // defaults, which stand for empty subscriptions and a zero badge count.
    EXPECT_EQ(device, (Entityset::Device{.token = "", .platform = Entityset::Device::Platform::ios}));
    EXPECT_TRUE(device.uncheckedCounts.empty());
}

} // namespace
