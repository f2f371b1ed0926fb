/*
 * Checks that new UUIDs are distinct version 4 values in upper-case text, that bytes and text
 * convert both ways, and that fromString() refuses anything but 36 characters with hex digits and
 * dashes in their places.
 */
#include "Platform/Foundation/Values/UUID.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Foundation::UUID;

TEST(UUIDTests, NewIdentifiersAreVersionFourInUpperCaseText) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = UUID().uuidString();
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t k = 0; k < text.size(); ++k) {
            // The dashes of the 8-4-4-4-12 grouping; the other 32 positions are hex digits.
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                ASSERT_EQ(text[k], '-') << text;
            } else {
                ASSERT_TRUE((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'A' && text[k] <= 'F')) << text;
            }
        }
        EXPECT_EQ(text[14], '4') << text;
        // Position 14 holds the version. Position 19 starts with the variant bits 10, which leaves
        // 8, 9, A or B.
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(UUIDTests, TextFormRoundTripsInEitherCase) {
    const UUID uuid({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF});
    EXPECT_EQ(uuid.uuidString(), "00112233-4455-6677-8899-AABBCCDDEEFF");
    EXPECT_EQ(UUID::fromString("00112233-4455-6677-8899-AABBCCDDEEFF"), uuid);
    EXPECT_EQ(UUID::fromString("00112233-4455-6677-8899-aabbccddeeff"), uuid);
    const UUID fresh;
    EXPECT_EQ(UUID::fromString(fresh.uuidString()), fresh);
    // The hash depends on the bytes, so the case of the parsed text makes no difference.
    EXPECT_EQ(std::hash<UUID>{}(*UUID::fromString("00112233-4455-6677-8899-aabbccddeeff")), std::hash<UUID>{}(uuid));
}

// Several cases are 36 characters long, so checking the length is not enough: "0011223-34455-..."
// only has its first dash one place early.
TEST(UUIDTests, RefusesOtherForms) {
    const char* cases[] = {
        "",
        "00112233-4455-6677-8899-AABBCCDDEEF",
        "00112233-4455-6677-8899-AABBCCDDEEFF0",
        "001122334455-6677-8899-AABBCCDDEEFF0",
        "00112233-4455-6677-8899_AABBCCDDEEFF",
        "0011223-34455-6677-8899-AABBCCDDEEFF",
        "G0112233-4455-6677-8899-AABBCCDDEEFF",
        "{0112233-4455-6677-8899-AABBCCDDEEF}",
        "00112233-4455-6677-8899-AABBCCDDEE F",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UUID::fromString(text), std::nullopt);
    }
}

} // namespace
