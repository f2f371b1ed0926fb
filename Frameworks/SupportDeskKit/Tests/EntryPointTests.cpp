/*
 * Checks the texts of the entry points in both directions: each case gives its text and the text
 * gives the case back, and any near miss in the list is refused. The expected pairs are written
 * out by hand, so a changed text or case order fails here.
 */
#include "Frameworks/SupportDeskKit/Main/CustomerServiceController.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using EntryPoint = SupportDeskKit::CustomerServiceController::EntryPoint;

TEST(EntryPointTest, RawValuesAreTheCaseNamesAndRoundTrip) {
    const std::vector<std::pair<EntryPoint, std::string_view>> expected{
        {EntryPoint::settings, "settings"},
        {EntryPoint::premiumPerksPerkList, "premiumPerksPerkList"},
        {EntryPoint::premiumPerksPerkDetail, "premiumPerksPerkDetail"},
        {EntryPoint::premiumReferral, "premiumReferral"},
    };
    // Checked first and with an assertion, because the loop indexes allCases() by the positions of
    // the expected list.
    ASSERT_EQ(EntryPoint::allCases().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto [entryPoint, raw] = expected[i];
        EXPECT_EQ(EntryPoint::allCases()[i], entryPoint) << "case order at " << i;
        EXPECT_EQ(entryPoint.rawValue(), raw);
        EXPECT_EQ(EntryPoint::fromRawValue(raw), entryPoint) << raw;
        // Equal raw values, equal hashes: a copy made from the text hashes as the case does.
        EXPECT_EQ(std::hash<EntryPoint>{}(*EntryPoint::fromRawValue(std::string(raw))), std::hash<EntryPoint>{}(entryPoint));
    }
}

TEST(EntryPointTest, AnyOtherTextIsRefused) {
    using namespace std::string_view_literals;
    // Covers changed letter case, added spaces, a letter too few or too many, and beginnings of
    // real values. The sv suffix keeps the written zero character, so that text has nine
    // characters and differs from the eight of settings.
    for (const std::string_view raw : {"Settings"sv, "SETTINGS"sv, "premiumreferral"sv, "PremiumReferral"sv,
                                       " settings"sv, "settings "sv, "setting"sv, "settingss"sv, "premiumPerks"sv,
                                       "premiumPerksPerkListDetail"sv, "settings\0"sv, ""sv, "EntryPoint"sv}) {
        EXPECT_EQ(EntryPoint::fromRawValue(raw), std::nullopt) << '"' << raw << '"';
    }
}

} // namespace
