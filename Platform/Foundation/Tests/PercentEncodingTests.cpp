/*
 * Checks percent escaping in both directions with tables of inputs and expected results. The first
 * test fixes which characters the ready-made sets let through, the next two feed
 * addingPercentEncoding and removingPercentEncoding, both of which give nullopt for input they
 * cannot handle, and the last two chain the functions and check set inversion. The tests share no
 * state, only carrierAllowed, an inverted set that also lets non-ASCII text through.
 */
#include "Platform/Foundation/URLs/PercentEncoding.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Foundation::PercentEncoding;
using Foundation::addingPercentEncoding;
using Foundation::removingPercentEncoding;
using std::nullopt;

// The user agent's carrier part: exactly these nineteen characters are escaped.
constexpr PercentEncoding carrierAllowed() { return PercentEncoding::allowing("!*'();:@&=+$,/?%#[]").inverted(); }

// Compares allows() with an expectation computed from the table over the whole ASCII range, so a
// character wrongly let in fails just like a missing one. Characters above 127 are covered by a
// single flag, checked once per set.
TEST(PercentEncodingTests, NamedSetsHoldThePlatformsCharacters) {
    struct Case {
        const char* name;
        PercentEncoding set;
        const char* extra;  // besides letters, digits and - . _ ~
    };
    const Case cases[] = {
        {"query", PercentEncoding::urlQueryAllowed(), "!$&'()*+,;=:@/?"},
        {"fragment", PercentEncoding::urlFragmentAllowed(), "!$&'()*+,;=:@/?"},
        {"path", PercentEncoding::urlPathAllowed(), "!$&'()*+,;=:@/"},
        {"host", PercentEncoding::urlHostAllowed(), "!$&'()*+,;=:[]"},
        {"user", PercentEncoding::urlUserAllowed(), "!$&'()*+,;="},
        {"password", PercentEncoding::urlPasswordAllowed(), "!$&'()*+,;="},
        {"unreserved", PercentEncoding::unreserved(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string extra = c.extra;
        // The counter is an int because a signed char could not reach 128 and the loop would not
        // end.
        for (int code = 0; code < 128; ++code) {
            const char ch = static_cast<char>(code);
            const bool alphanumeric = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
            const bool expected = alphanumeric || std::string("-._~").find(ch) != std::string::npos ||
                                  (code != 0 && extra.find(ch) != std::string::npos);
            EXPECT_EQ(c.set.allows(ch), expected) << "character " << code;
        }
        EXPECT_FALSE(c.set.allowsNonASCII());
    }
}

TEST(PercentEncodingTests, EncodesTheUTF8BytesOfEveryCharacterOutsideTheSet) {
    struct Case {
        std::string text;
        PercentEncoding allowed;
        std::optional<std::string> expected;
    };
    // Escaping works byte by byte with upper-case hex digits, so an accented e of two bytes
    // becomes %C3%A9. The text with a zero byte needs its explicit length of 4, as a plain literal
    // would end at the zero. The carrier set leaves non-ASCII bytes alone, yet malformed UTF-8
    // still gives nullopt there: validity counts even where nothing would be escaped.
    const Case cases[] = {
        {"a b", PercentEncoding::urlQueryAllowed(), "a%20b"},
        {"-._~!$&'()*+,;=:@/?", PercentEncoding::urlQueryAllowed(), "-._~!$&'()*+,;=:@/?"},
        {"%#[]", PercentEncoding::urlQueryAllowed(), "%25%23%5B%5D"},
        {"\"<>\\^`{|}", PercentEncoding::urlQueryAllowed(), "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"caf\xC3\xA9 \xF0\x9F\x8D\xB0", PercentEncoding::urlQueryAllowed(), "caf%C3%A9%20%F0%9F%8D%B0"},
        {std::string("a\0b\x7F", 4), PercentEncoding::urlQueryAllowed(), "a%00b%7F"},
        {"a/b?c", PercentEncoding::urlPathAllowed(), "a/b%3Fc"},
        {"[::1]/x", PercentEncoding::urlHostAllowed(), "[::1]%2Fx"},
        {"", PercentEncoding::urlQueryAllowed(), ""},
        {"AT&T Mobile", carrierAllowed(), "AT%26T Mobile"},
        {"!*'();:@&=+$,/?%#[]", carrierAllowed(), "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        {"Caf\xC3\xA9 \"x\"\t~", carrierAllowed(), "Caf\xC3\xA9 \"x\"\t~"},
        {"ab", PercentEncoding::allowing("a"), "a%62"},
        {"ab", PercentEncoding::urlQueryAllowed().removing("b"), "a%62"},
        {"a b", PercentEncoding::unreserved().adding(" "), "a b"},
        // Not UTF-8: a stray byte, a truncated sequence, an overlong form, a surrogate, beyond U+10FFFF.
        {"\xFF", PercentEncoding::urlQueryAllowed(), nullopt},
        {"\xC3", PercentEncoding::urlQueryAllowed(), nullopt},
        {"\xC0\xAF", carrierAllowed(), nullopt},
        {"\xED\xA0\x80", carrierAllowed(), nullopt},
        {"\xF4\x90\x80\x80", PercentEncoding::urlQueryAllowed(), nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(addingPercentEncoding(c.text, c.allowed), c.expected);
    }
}

TEST(PercentEncodingTests, RemovingDecodesEscapesOrFails) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    // Decoding is a single pass, so %2525 gives %25 and stops there. A plus sign stays a plus.
    // Failure has two causes: a percent sign without two hex digits after it, as in a%4, and
    // decoded bytes that are not UTF-8, as in %FF.
    const Case cases[] = {
        {"a%20b", "a b"},
        {"caf%C3%A9%f0%9f%8d%b0", "caf\xC3\xA9\xF0\x9F\x8D\xB0"},
        {"a+b", "a+b"},
        {"%2525", "%25"},
        {"", ""},
        {"plain", "plain"},
        {"%00", std::string(1, '\0')},
        {"%", nullopt},
        {"a%4", nullopt},
        {"%zz", nullopt},
        {"%G0", nullopt},
        {"%FF", nullopt},
        {"%C3", nullopt},
        {"%ED%A0%80", nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(removingPercentEncoding(c.text), c.expected);
    }
}

TEST(PercentEncodingTests, EncodingThenDecodingGivesTheTextBack) {
    const char* texts[] = {"", "a b&c=d+e", "100% sure?", "caf\xC3\xA9/\xF0\x9F\x8D\xB0#x", "[]{}|\\^`\"<>", "\t\r\n"};
    const PercentEncoding sets[] = {PercentEncoding::urlQueryAllowed(), PercentEncoding::urlPathAllowed(),
                                    PercentEncoding::urlHostAllowed(), PercentEncoding::unreserved(), carrierAllowed()};
    for (const char* text : texts) {
        // The way back is exact because none of these sets allows the percent sign: with the query
        // set, "100% sure?" becomes "100%25%20sure?".
        for (const PercentEncoding& set : sets) {
            SCOPED_TRACE(text);
            auto encoded = addingPercentEncoding(text, set);
            // Ends the test here on failure, since dereferencing an empty optional below would be
            // undefined.
            ASSERT_TRUE(encoded);
            EXPECT_EQ(removingPercentEncoding(*encoded), text);
        }
    }
}

// These checks run at compile time, so a wrong set stops the build. Inverting flips the non-ASCII
// flag along with the ASCII characters.
TEST(PercentEncodingTests, InvertingTwiceGivesTheSameSet) {
    constexpr PercentEncoding query = PercentEncoding::urlQueryAllowed();
    static_assert(query.inverted().inverted() == query);
    static_assert(query.inverted().allowsNonASCII());
    static_assert(!query.inverted().allows('a') && query.inverted().allows(' '));
    static_assert(PercentEncoding::allowing("xyz") == PercentEncoding::allowing("zyx"));
}

} // namespace
