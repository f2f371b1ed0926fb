/*
 * Runs intValue and boolValue over tables of texts with the result each must give, covering signs,
 * surrounding spaces, the ends of the 64-bit range and malformed input. SCOPED_TRACE adds the text
 * in hand to a failure message, so the failing row can be found.
 */
#include "Outside/Entityset/String+Conversions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace {

TEST(StringConversionsTest, IntValueReadsDecimalIntegersOrGivesTheFallback) {
    // No row's text spells out -7, so a row that expects the fallback cannot pass by way of a
    // successful parse.
    constexpr std::int64_t fallback = -7;
    struct Case {
        std::string_view text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"  42\n", 42},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        // Out of range and malformed texts never wrap or throw.
        {"9223372036854775808", fallback},
        {"-9223372036854775809", fallback},
        {"99999999999999999999999999", fallback},
        {"", fallback},
        {"   ", fallback},
        {"-", fallback},
        {"+", fallback},
        {"+-1", fallback},
        {"--1", fallback},
        {"4 2", fallback},
        {"42abc", fallback},
        {"0x10", fallback},
        {"1.5", fallback},
        {"1e3", fallback},
        {"\xD9\xA1", fallback}, // an Arabic-Indic digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Entityset::intValue(c.text, fallback), c.expected);
    }
}

TEST(StringConversionsTest, BoolValueIsTrueOnlyForTrueYesAndNonZeroIntegers) {
    struct Case {
        std::string_view text;
        bool expected;
    };
    // The long row of nines lies outside the 64-bit range, so it parses as no number and counts as
    // false, though it is not zero. "00" does parse, to 0.
    const Case cases[] = {
        {"true", true},  {"TRUE", true},   {"Yes", true},   {" true ", true}, {"1", true},
        {"-1", true},    {"2", true},      {"false", false}, {"FALSE", false}, {"0", false},
        {"00", false},   {"", false},      {"no", false},    {"truth", false}, {"y", false},
        {"1.0", false},  {"99999999999999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Entityset::boolValue(c.text), c.expected);
    }
}

} // namespace
