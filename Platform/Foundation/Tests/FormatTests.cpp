/*
 * Pins down how format() fills percent directives from typed arguments, by comparing whole output
 * strings. Most tests are tables of a format, its arguments and the expected text, which expectAll
 * runs under one locale. The rows cover running and positional arguments, directives that stay in
 * the output because nothing fits them, and percent sequences that are plain text. The later tests
 * vary the locale, which changes the digits and the sign, or the C++ types from which an argument
 * can be built.
 */
#include "Platform/Foundation/Text/Format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Foundation::format;
using Foundation::FormatArgument;
using Foundation::Locale;

struct Case {
    std::string format;
    std::vector<FormatArgument> arguments;
    std::string expected;
};

// The format text labels the row in a failure message. EXPECT_EQ keeps going, so one bad row does
// not hide those after it.
void expectAll(const std::vector<Case>& cases, const Locale& locale) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(format(c.format, locale, c.arguments), c.expected);
    }
}

// Surplus arguments are ignored, as the rows marked unused show, and bytes outside ASCII pass
// through unchanged.
TEST(FormatTests, FillsTextsIntegersAndPercents) {
    // The minimum has no positive counterpart in 64 bits, so a formatter that negated it before
    // writing digits would overflow.
    constexpr auto int64Min = std::numeric_limits<std::int64_t>::min();
    constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
    expectAll(
        {
            {"Hello %@!", {"World"}, "Hello World!"},
            {"%d items", {3}, "3 items"},
            {"%i|%ld|%lld|%li|%lli", {1, 2, 3, 4, 5}, "1|2|3|4|5"},
            {"%d", {-42}, "-42"},
            {"%d %d", {int64Min, int64Max}, "-9223372036854775808 9223372036854775807"},
            {"%u %lu %llu", {7, 8, 9}, "7 8 9"},
            {"%u", {-1}, "18446744073709551615"},   // the 64 bits read as unsigned
            {"100%%", {}, "100%"},
            {"%%@ %@", {"x"}, "%@ x"},
            {"%d %@", {12, "apples"}, "12 apples"},   // an integer first, then a text
            {"%@ + %@ + %@", {"a", "b", "c"}, "a + b + c"},
            {"Ol\xC3\xA1 %@ \xE2\x80\x94 ok", {"Jo\xC3\xA3o"}, "Ol\xC3\xA1 Jo\xC3\xA3o \xE2\x80\x94 ok"},
            {"no directives", {"unused", 1}, "no directives"},
            {"", {"unused"}, ""},
        },
        Locale("en_US"));
}

// Positions count from one, and an argument may be read twice or out of order.
TEST(FormatTests, PositionalArguments) {
    expectAll(
        {
            {"%2$@ %1$@", {"a", "b"}, "b a"},
            {"%1$@ %1$@", {"x"}, "x x"},
            {"%2$d of %1$d", {3, 10}, "10 of 3"},
            {"%2$ld/%1$lld", {1, 2}, "2/1"},
            {"%1$@ has %2$d", {"Ann", 5}, "Ann has 5"},
            // A positional directive does not move the running count of the others.
            {"%2$@ %@ %@", {"a", "b"}, "b a b"},
        },
        Locale("en"));
}

// The oversized positions guard the number parsing: the longest one exceeds 64 bits and must not
// wrap round to a valid index. In the last row %d uses up "b" without printing it, so the final %@
// finds nothing left.
TEST(FormatTests, DirectivesWithoutAMatchingArgumentStayAsTheyStand) {
    expectAll(
        {
            {"%@ and %@", {"a"}, "a and %@"},
            {"%d", {}, "%d"},
            {"%d", {"text"}, "%d"},          // a text never fills an integer directive
            {"%@", {5}, "%@"},               // nor an integer a text directive
            {"%u", {"7"}, "%u"},
            {"%3$@", {"a", "b"}, "%3$@"},
            {"%0$@", {"a"}, "%0$@"},
            {"%1234567$@", {"a"}, "%1234567$@"},
            {"%99999999999999999999999$d", {1}, "%99999999999999999999999$d"},
            {"%@ %d %@", {"a", "b"}, "a %d %@"},   // the mismatch still takes its place
        },
        Locale("en"));
}

// An unsupported sequence must not use up an argument: in "%5d|%@" the text "a" still reaches %@.
// In "%%%" the first two signs make one percent and the lone third is copied, giving "%%".
TEST(FormatTests, OtherPercentSequencesAreTextAndTakeNoArgument) {
    expectAll(
        {
            {"%", {"a"}, "%"},
            {"abc%", {"a"}, "abc%"},
            {"%s %@", {"a"}, "%s a"},
            {"%5d|%@", {"a"}, "%5d|a"},
            {"%-d %x %f %c", {1}, "%-d %x %f %c"},
            {"%l@ %lll %llld", {"a", 1}, "%l@ %lll %llld"},
            {"%1$", {"a"}, "%1$"},
            {"%1$%", {"a"}, "%1$%"},
            {"%1", {"a"}, "%1"},
            {"%$@", {"a"}, "%$@"},
            {"%%%", {}, "%%"},
        },
        Locale("en"));
}

// Inserted text is not scanned again. A second pass over "%%|1" would shrink the two signs to one.
TEST(FormatTests, AnArgumentIsNeverReadAsAFormat) {
    expectAll(
        {
            {"%@ %@", {"%@", "b"}, "%@ b"},
            {"%@", {"%d %n %s %1$@"}, "%d %n %s %1$@"},
            {"%@|%d", {"%%", 1}, "%%|1"},
        },
        Locale("en"));
}

TEST(FormatTests, WritesIntegersInTheLocalesDigits) {
    struct DigitCase {
        const char* locale;
        std::int64_t value;
        std::string expected;
    };
    // Expected texts are spelled as UTF-8 bytes. The Swedish literal is split in two because a hex
    // escape swallows every hex digit that follows, so an adjoining 3 would become part of it. The
    // negative rows show that the sign, too, comes from the locale, with a direction mark before
    // it in Arabic and Persian.
    const DigitCase cases[] = {
        {"en_US", 1234567, "1234567"},   // no grouping
        {"fr", 1, "1"},
        {"ar", 123, "\xD9\xA1\xD9\xA2\xD9\xA3"},                     // ١٢٣
        {"ar_SA", 0, "\xD9\xA0"},                                   // ٠
        {"ar", -5, "\xD8\x9C-\xD9\xA5"},                            // ALM, "-", ٥
        {"fa_IR", 1, "\xDB\xB1"},                                   // ۱
        {"fa_IR", -10, "\xE2\x80\x8E\xE2\x88\x92\xDB\xB1\xDB\xB0"}, // LRM, "−", ۱۰
        {"bn_IN", 42, "\xE0\xA7\xAA\xE0\xA7\xA8"},                  // ৪২
        {"mr", 7, "\xE0\xA5\xAD"},                                  // ७
        {"hi_IN", 7, "7"},
        {"ar@numbers=latn", 12, "12"},
        {"sv", -3, "\xE2\x88\x92" "3"},                             // Swedish writes "−"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(format("%d", Locale(c.locale), {c.value}), c.expected);
    }
    // Unsigned and positional forms use the digits too; text arguments stay as they are.
    EXPECT_EQ(format("%2$u/%1$@", Locale("ar"), {"12", 3}), "\xD9\xA3/12");
}

// Formatting 1 and comparing with "1" serves as a probe for the locale's digits. "Base" and the
// empty identifier must behave as Latin too.
TEST(FormatTests, TheDigitOneTellsLatinDigitsApart) {
    for (const char* latin : {"en_US", "fr", "de_CH", "es_419", "pt_BR", "hi_IN", "zh-Hans", "Base", ""})
        EXPECT_EQ(format("%d", Locale(latin), {1}), "1") << latin;
    for (const char* other : {"ar", "fa_IR", "bn_BD", "bn_IN", "mr"})
        EXPECT_NE(format("%d", Locale(other), {1}), "1") << other;
}

TEST(FormatTests, AcceptsEveryIntegerTypeThatFitsInt64) {
    const Locale locale("en");
    const short s = -2;
    // Above the 32-bit signed maximum of 2147483647, so narrowing to int would print a negative
    // number.
    const unsigned u = 4000000000u;
    const long long ll = -9;
    const std::string text = "owned";
    // A null C string counts as an empty text, hence the bare brackets at the end of the expected
    // output.
    const char* null = nullptr;
    EXPECT_EQ(format("%d %u %lld %@ %@ [%@]", locale, {s, u, ll, text, std::string_view("view"), null}),
              "-2 4000000000 -9 owned view []");
}

} // namespace
