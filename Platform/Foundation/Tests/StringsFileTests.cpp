/*
 * Runs the strings file parser over tables of named inputs, one for text that must parse and one
 * for text that must be refused with a line and a message. Accepted input is compared as a sorted
 * map, and utf16 builds the byte forms that a plain literal cannot express. The names in the
 * tables become test names, so they must stay unique and use only letters, digits and underscores.
 * A last test covers lookups in a parsed table.
 */
#include "Platform/Foundation/System/StringsFile.hpp"
#include "Platform/Foundation/Text/StringsFileError.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Foundation::StringsFile;
using Foundation::StringsFileError;
using Foundation::StringsTable;

using Entries = std::map<std::string, std::string>;

// Copies the entries into an ordered map, so the comparison does not depend on the order in which
// the table yields them.
Entries sorted(const StringsTable& table) {
    return Entries(table.entries().begin(), table.entries().end());
}

std::string utf16(std::u16string_view text, bool bigEndian) {
    // The byte order mark comes first, then two bytes per unit: k is 00 6B in big-endian order and
    // 6B 00 in little-endian. Units are not checked, so a lone surrogate passes through, which one
    // failure case needs.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

struct ParseCase {
    const char* name;
    std::string bytes;
    Entries expected;
};

class StringsFileParse : public testing::TestWithParam<ParseCase> {};

TEST_P(StringsFileParse, ReadsTheEntries) {
    const auto& c = GetParam();
    EXPECT_EQ(sorted(StringsFile::parse(c.bytes)), c.expected);
}

// Octal escapes take at most three digits, so \0102 is \010, a backspace, followed by the
// character 2. Hex escapes take up to four: \U41 ends at the next backslash, and in a\U0000b the b
// stays text although it is a hex digit. D83D and DE00 join into one character of four UTF-8
// bytes. A slash belongs to an unquoted word unless it opens a comment. The NUL case gives its
// length because the literal would otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringsFileParse,
    testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"OnlyCommentsAndSpace", " /* a */ // b\n\t\r\n/**/", {}},
        ParseCase{"Basic", R"("a" = "1"; "b"="2";)", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"CommentsEverywhere",
                  "/* head */ \"a\" /* k */ = /* v */ \"1\" /* s */ ; // tail\n\"b\" = \"2\";//end",
                  {{"a", "1"}, {"b", "2"}}},
        ParseCase{"CommentMarkersInsideQuotesAreText", R"("url" = "http://x/*y*/";)", {{"url", "http://x/*y*/"}}},
        ParseCase{"SimpleEscapes", R"("k" = "\"\'\\\n\t\r\a\b\f\v";)", {{"k", "\"'\\\n\t\r\a\b\f\v"}}},
        ParseCase{"UnknownEscapeIsTheCharacter", R"("k" = "\q\%\é";)", {{"k", "q%é"}}},
        ParseCase{"UnicodeEscapes", R"("k" = "\U00e9\u00E9\U41\UD83D\UDE00";)", {{"k", "ééA\xF0\x9F\x98\x80"}}},
        ParseCase{"NulEscapeIsKept", R"("k" = "a\U0000b";)", {{"k", std::string("a\0b", 3)}}},
        ParseCase{"OctalEscapes", R"("k" = "\101\0102\12";)", {{"k", "A\b2\n"}}},
        ParseCase{"SingleQuotesAndRawLineBreaks", "'k\n1' = 'it\"s\nfine';", {{"k\n1", "it\"s\nfine"}}},
        ParseCase{"UnquotedWords", "key_1 = value.with/path:and-$;", {{"key_1", "value.with/path:and-$"}}},
        ParseCase{"UnquotedWordStopsAtComment", "k/*c*/=v//c\n;", {{"k", "v"}}},
        ParseCase{"KeyAloneIsItsOwnValue", R"("alone"; "b" = "2";)", {{"alone", "alone"}, {"b", "2"}}},
        ParseCase{"LastDuplicateWins", R"("k" = "1"; "k" = "2";)", {{"k", "2"}}},
        ParseCase{"EmptyKeyAndValue", R"("" = "";)", {{"", ""}}},
        ParseCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF\"k\" = \"v\";", {{"k", "v"}}},
        ParseCase{"Utf16LittleEndian", utf16(u"\"k\" = \"Olá 🧀\";", false), {{"k", "Olá 🧀"}}},
        ParseCase{"Utf16BigEndian", utf16(u"/* c */ \"k\" = \"日本\";", true), {{"k", "日本"}}}),
    [](const auto& testCase) { return testCase.param.name; });

struct FailureCase {
    const char* name;
    std::string bytes;
    // Counted from 1; 0 stands for a fault of the whole input, such as an odd number of UTF-16
    // bytes.
    std::size_t line;
    const char* message; // a part of the message
};

class StringsFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StringsFileFailure, ThrowsNamingTheLine) {
    const auto& c = GetParam();
    try {
        StringsFile::parse(c.bytes);
        // Fails when nothing was thrown; without it, malformed text that parses would pass
        // unnoticed.
        FAIL() << "parsed malformed text";
    } catch (const StringsFileError& error) {
        EXPECT_EQ(error.line(), c.line) << error.debugDescription();
        EXPECT_NE(error.message().find(c.message), std::string::npos) << error.debugDescription();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringsFileFailure,
    testing::Values(
        FailureCase{"MissingSemicolon", "\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" = \"3\";", 3, "expected ';'"},
        FailureCase{"MissingSemicolonAtEnd", "\"a\" = \"1\"", 1, "expected ';'"},
        FailureCase{"MissingEquals", "\"a\" \"1\";", 1, "expected '=' or ';'"},
        FailureCase{"MissingValue", "\"a\" = ;", 1, "expected a value"},
        FailureCase{"ValueCutOff", "\"a\" =", 1, "at the end"},
        FailureCase{"UnterminatedString", "\"a\" = \"1;\n\n", 1, "unterminated quoted text"},
        FailureCase{"BackslashAtEnd", "\"a\" = \"1\\", 1, "unterminated quoted text"},
        FailureCase{"UnterminatedComment", "\"a\" = \"1\";\n/* open", 2, "unterminated comment"},
        FailureCase{"NestedDictionaryValue", "\"a\" = { \"b\" = \"c\"; };", 1, "found '{'"},
        FailureCase{"StrayCharacter", "\"a\" = \"1\";\n# not a comment", 2, "found '#'"},
        FailureCase{"HexEscapeWithoutDigits", "\"a\" = \"\\Uxyz\";", 1, "without hex digits"},
        FailureCase{"LoneHighSurrogateEscape", "\"a\" = \"\\UD83D!\";", 1, "low surrogate"},
        FailureCase{"LoneLowSurrogateEscape", "\"a\" = \"\\UDE00\";", 1, "high surrogate"},
        FailureCase{"OctalAbove177", "\"a\" = \"\\351\";", 1, "octal"},
        FailureCase{"InvalidUtf8", "\"a\" = \"1\";\n\"b\" = \"\xC3\x28\";", 2, "neither UTF-8"},
        FailureCase{"Utf16OddLength", utf16(u"\"a\" = \"1\";", false) + "x", 0, "odd number"},
        FailureCase{"Utf16LoneSurrogate", utf16(u"\"a\" = \"1\";\n\"b\" = \"\xD83D\";", false), 2, "unpaired"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(StringsFile, LookupsNeedNoCopyOfTheKey) {
    const StringsTable table = StringsFile::parse(R"("common.retry" = "Try again";)");
    const std::string_view key = "common.retry";
    EXPECT_EQ(table.value(key), "Try again");
    // A key that is only a prefix of a stored one must not match; the answer is nullopt, not an
    // empty text.
    EXPECT_EQ(table.value("common.retr"), std::nullopt);
    EXPECT_EQ(table.count(), 1u);
}

} // namespace
