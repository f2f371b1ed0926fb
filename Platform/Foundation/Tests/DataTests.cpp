/*
 * Pins Data's base64 form and its byte storage. Fixed pairs are checked in both directions,
 * malformed texts must decode to nullopt, and a round trip over growing lengths covers what the
 * fixed pairs miss.
 */
#include "Platform/Foundation/Values/Data.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Foundation::Data;

Data bytes(std::vector<std::uint8_t> values) {
    return Data(std::move(values));
}

TEST(DataTests, Base64UsesTheStandardAlphabetWithPadding) {
    struct Case {
        Data data;
        const char* base64;
    };
    // The texts cover each remainder of the length by three: one leftover byte gives two symbols
    // and "==", two give three symbols and "=". FB FF splits into 111110, 111111 and 111100, that
    // is 62, 63 and 60, hence "+/8=".
    const Case cases[] = {
        {Data(), ""},
        {Data::fromString("f"), "Zg=="},
        {Data::fromString("fo"), "Zm8="},
        {Data::fromString("foo"), "Zm9v"},
        {Data::fromString("foob"), "Zm9vYg=="},
        {Data::fromString("fooba"), "Zm9vYmE="},
        {Data::fromString("foobar"), "Zm9vYmFy"},
        {bytes({0x00, 0x01, 0xFF}), "AAH/"},
        {bytes({0xFB, 0xFF}), "+/8="},
        {bytes({0x00}), "AA=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(c.data.base64EncodedString(), c.base64);
        EXPECT_EQ(Data::fromBase64Encoded(c.base64), c.data);
    }
}

TEST(DataTests, Base64OfLongDataHasNoLineBreaks) {
    std::vector<std::uint8_t> values(300, 0xAB);
    std::string text = Data(values).base64EncodedString();
    // 300 bytes make 100 groups of three, each four symbols long, so 400 leaves no room for
    // padding or breaks.
    EXPECT_EQ(text.size(), 400u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST(DataTests, Base64DecodingRefusesMalformedText) {
    // These are std::string because the last text holds a NUL: taken as a plain C string it would
    // end after "Zm9".
    const std::string cases[] = {
        "Zg",           // length not a multiple of four
        "Zg=",          //
        "Z===",         // too much padding
        "====",         //
        "Zg=a",         // padding inside the last group
        "Zg==Zg==",     // padding before the end
        "Zm9v\n",       // line break
        "Zm 9v",        // space
        "Zm9v-_==",     // URL-safe alphabet
        "Zm9v\xC3\xA9", // non-ASCII
        std::string("Zm9\0", 4),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Data::fromBase64Encoded(text), std::nullopt);
    }
}

TEST(DataTests, EveryByteValueAndLengthRoundTrips) {
    std::vector<std::uint8_t> values;
    // Each pass checks before it grows the data, so the empty case is included. As 37 is odd,
    // length * 37 + 11 runs through all 256 byte values in 256 steps (11, 48, 85 and so on).
    for (int length = 0; length <= 258; ++length) {
        Data data(values);
        auto decoded = Data::fromBase64Encoded(data.base64EncodedString());
        ASSERT_TRUE(decoded) << length;
        EXPECT_EQ(*decoded, data) << length;
        values.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    }
}

TEST(DataTests, HoldsBytesAsGiven) {
    // The explicit length 3 keeps the text from ending at its NUL.
    Data data = Data::fromString(std::string("a\0b", 3));
    EXPECT_EQ(data.count(), 3u);
    EXPECT_EQ(data.stringView(), std::string_view("a\0b", 3));
    data.append(bytes({0x63}).bytes());
    EXPECT_EQ(data, Data::fromString(std::string("a\0bc", 4)));
    EXPECT_TRUE(Data().isEmpty());
}

} // namespace
