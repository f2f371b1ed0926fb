/*
 * Runs the Foundation text functions over tables of UTF-8 input and expected output: case mapping,
 * UTF-16 and grapheme counts, trimming, repair of ill-formed bytes and encoding of single scalars.
 * Non-ASCII text is written as byte escapes, so results are compared byte for byte. Two tests work
 * differently: one changes ICU's process-wide default locale and puts it back, the other counts
 * graphemes on several threads at once.
 */
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(TextUtilitiesTests, LowercasingIsFullUnicodeAndTheSameForEveryLocale) {
    // Literals are split after an escape when the next letter is a hex digit: in "\x9F" "E" the E
    // would otherwise be read as part of the escape.
    const TextCase cases[] = {
        {"HELLO World 123", "hello world 123"},
        {"\xC3\x80\xC3\x89\xC3\x8E", "\xC3\xA0\xC3\xA9\xC3\xAE"},                        // ÀÉÎ -> àéî
        {"\xD0\x94\xD0\x9E\xD0\x91\xD0\xA0\xD0\xAB\xD0\x99", "\xD0\xB4\xD0\xBE\xD0\xB1\xD1\x80\xD1\x8B\xD0\xB9"},  // ДОБРЫЙ
        {"\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82"},                        // ΣΑΣ -> σας (final sigma)
        {"I", "i"},                                                                       // not dotless ı
        {"\xC4\xB0stanbul", "i\xCC\x87stanbul"},                                         // İ -> i + combining dot
        {"Stra\xC3\x9F" "E", "stra\xC3\x9F" "e"},
        {"\xF0\x9F\x98\x80 OK", "\xF0\x9F\x98\x80 ok"},                                  // emoji untouched
        {"WISP_Images.Example.COM/PATH", "wisp_images.example.com/path"},
        {"A\xFF" "B", "a\xEF\xBF\xBD" "b"},                                              // ill-formed byte -> U+FFFD
        {"", ""},
    };
    for (const auto& c : cases) {
        // Names the failing input in the report, since the same assertion line serves the whole
        // table.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Foundation::lowercased(c.input), c.expected);
    }
}

TEST(TextUtilitiesTests, UppercasingIsFullUnicodeAndTheSameForEveryLocale) {
    // Uppercasing can change the length in either direction: the three-byte ligature becomes the
    // two bytes FI, while the two-byte ŉ becomes three bytes. A result buffer can't be sized from
    // the input length.
    const TextCase cases[] = {
        {"hello", "HELLO"},
        {"stra\xC3\x9F" "e", "STRASSE"},                      // ß -> SS
        {"\xEF\xAC\x81" "le", "FILE"},                        // ﬁ ligature -> FI
        {"istanbul", "ISTANBUL"},                             // not İ
        {"\xC3\xA0\xC3\xA9\xC3\xAE", "\xC3\x80\xC3\x89\xC3\x8E"},
        {"\xC5\x89", "\xCA\xBCN"},                            // ŉ -> ʼN
        {"deploygate beta", "DEPLOYGATE BETA"},
        {"\xE2\x82", "\xEF\xBF\xBD"},                         // truncated sequence -> U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Foundation::uppercased(c.input), c.expected);
    }
}

TEST(TextUtilitiesTests, CasingIgnoresICUsDefaultLocale) {
    // Copied into a string because the pointer belongs to ICU and the default is about to change.
    const std::string previous = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault("tr_TR", &status);
    const std::string upper = Foundation::uppercased("istanbul \xC3\xA7i\xC3\xA7" "ek");   // "istanbul çiçek"
    const std::string lower = Foundation::lowercased("ISTANBUL I");
    // The default is shared by the whole process, so it is put back before anything is checked and
    // later tests don't run under Turkish rules.
    uloc_setDefault(previous.c_str(), &status);
    EXPECT_EQ(upper, "ISTANBUL \xC3\x87I\xC3\x87" "EK");
    EXPECT_EQ(lower, "istanbul i");
}

TEST(TextUtilitiesTests, UTF16Count) {
    // Code points above U+FFFF take two units, the others one. The family emoji is three such code
    // points plus two zero-width joiners: 3 * 2 + 2 = 8. Ill-formed input counts as if it had been
    // repaired first, so "a", two replacements and "b" make 4.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},                                                           // é
        {"\xE2\x82\xAC", 1},                                                       // €
        {"\xF0\x9F\x98\x80", 2},                                                   // 😀
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 8},   // family emoji
        {"\xFF", 1},                                                               // one U+FFFD
        {"\xF0\x9F\x98", 1},                                                       // truncated: one U+FFFD
        {"a\xC0\xAF" "b", 4},                                                      // overlong: two U+FFFD
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Foundation::utf16Count(text), expected);
    }
}

TEST(TextUtilitiesTests, GraphemeCount) {
    // CR LF in that order is one cluster, but LF CR is two, so "a\r\nb\n\r" gives a, CRLF, b, LF,
    // CR = 5. Regional indicators pair up from the left, which turns four of them into two flags.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"\r\n", 1},
        {"a\r\nb\n\r", 5},
        {"e\xCC\x81", 1},                                                          // e + combining acute
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},   // family emoji
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2},           // 🇩🇪🇫🇷
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1},                                   // thumbs up + skin tone
        {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 3},                               // 한국어
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 1},                               // 한 as three jamo
        {"\xFF\xFE", 2},                                                           // two U+FFFD
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Foundation::graphemeCount(text), expected);
    }
}

TEST(TextUtilitiesTests, GraphemeCountOnSeveralThreads) {
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized, so each thread can write its own element
    // without a lock.
    std::vector<std::size_t> counts(4);
    for (std::size_t t = 0; t < counts.size(); ++t)
        threads.emplace_back([&counts, t] {
            std::size_t total = 0;
            // The text holds two clusters, an accented e and one flag, so 200 rounds add up to 400
            // per thread. Any state shared between calls and disturbed by another thread would
            // show up as a different total.
            for (int i = 0; i < 200; ++i) total += Foundation::graphemeCount("e\xCC\x81\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
            counts[t] = total;
        });
    // Joining first makes the writes to counts visible here and ends the use of the captured
    // reference.
    for (auto& thread : threads) thread.join();
    for (auto count : counts) EXPECT_EQ(count, 400u);
}

TEST(TextUtilitiesTests, TrimsControlAndFormatCharactersAtBothEnds) {
    // The s suffix keeps embedded zero bytes; a plain literal would end at the first one when
    // converted to a string.
    const TextCase cases[] = {
        {"x86_64"s + std::string(8, '\0'), "x86_64"},                 // a machine field with its zero bytes
        {"\0\0arm64\0"s, "arm64"},
        {"\t\nabc\r\x7F", "abc"},
        {"\xE2\x80\x8B" "abc\xE2\x80\x8E", "abc"},                    // zero-width space, LRM (Cf)
        {"\xEF\xBB\xBF" "abc", "abc"},                                // BOM (Cf)
        {"\xC2\xAD" "x\xC2\x85", "x"},                                // soft hyphen (Cf), NEL (Cc)
        {"a\0b\tc"s, "a\0b\tc"s},                                    // inner ones stay
        {" abc ", " abc "},                                           // spaces are not control characters
        {"\0\t\xE2\x80\x8B"s, ""},
        {"", ""},
        {"\xFF" "abc\x01", "\xEF\xBF\xBD" "abc"},                    // an ill-formed edge is U+FFFD, kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Foundation::trimmingControlCharacters(c.input), c.expected);
    }
}

TEST(TextUtilitiesTests, RepairsIllFormedUTF8OneReplacementPerMaximalSubpart) {
    // A maximal subpart is the longest prefix that could still begin a valid sequence. F0 9F 98 is
    // one such prefix and gets one replacement, whereas A0 can't follow ED, so each byte of ED A0
    // 80 is replaced on its own.
    const TextCase cases[] = {
        {"abc", "abc"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"\xF0\x9F\x98" "a", "\xEF\xBF\xBD" "a"},                                    // truncated 4-byte form
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                    // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                    // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},    // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Foundation::repairingUTF8(c.input), c.expected);
        // Validity and repair must agree: input is valid exactly when repairing leaves it
        // unchanged.
        EXPECT_EQ(Foundation::isValidUTF8(c.input), c.input == c.expected);
        EXPECT_TRUE(Foundation::isValidUTF8(Foundation::repairingUTF8(c.input)));
    }
}

} // namespace

namespace {

TEST(TextUtilitiesTests, AppendingUTF8EncodesEachLengthAndRefusesWhatIsNoScalar) {
    struct Case {
        char32_t scalar;
        std::string expected;  // empty: refused
    };
    // The values sit on both sides of each change in encoded length (7F/80, 7FF/800, FFFF/10000),
    // around the surrogate range D800 to DFFF, and just past the last code point 10FFFF. Zero is
    // accepted: its expected string is one zero byte, not empty.
    const Case cases[] = {
        {0x00, "\0"s},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, ""},
        {0xDBFF, ""},
        {0xDC00, ""},
        {0xDFFF, ""},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, ""},
        {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases) {
        // Cast to a plain integer because C++20 deletes output of char32_t to a narrow stream.
        SCOPED_TRACE(static_cast<std::uint32_t>(c.scalar));
        // Starting with a character shows that the function appends rather than overwrites, and
        // that a refused scalar leaves the string as it was.
        std::string out = "a";
        EXPECT_EQ(Foundation::appendUTF8(out, c.scalar), !c.expected.empty());
        EXPECT_EQ(out, "a" + c.expected);
        EXPECT_TRUE(Foundation::isValidUTF8(out));
    }
}

} // namespace
