/*
 * Feeds small pieces of property-list XML, without the surrounding plist element, to
 * PropertyListFragment and compares the resulting values. Good input goes through parse, which
 * returns a value, and malformed input through both parse, which throws PropertyListError with a
 * telling message, and tryParse, which returns an empty optional. Most tests are tables of text
 * and expectation, with separate tests for results that plain equality cannot judge or that need a
 * walk down the tree.
 */
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListFragment.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Foundation::PropertyListError;
using Foundation::PropertyListFragment;
using Foundation::PropertyListValue;
using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

// Builds the deeply nested inputs; a count of zero gives an empty string.
std::string repeated(std::string_view part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

TEST(PropertyListFragmentTests, ReadsEveryValueElement) {
    // An integer becomes Int64 when it fits and UInt64 above that, so 9223372036854775808, which
    // is 2 to the 63rd, is the first unsigned one. A real too large for a double becomes infinity
    // instead of failing. Entities are decoded once, spaces inside strings are kept, and the last
    // of two equal keys wins. The date 2024-05-01T12:30:00Z is 8521 days and 45000 seconds after
    // the start of 2001: 8521 * 86400 + 45000 = 736259400.
    const std::vector<std::pair<std::string, PropertyListValue>> cases = {
        {"<true/>", true},
        {"<false/>", false},
        {"<true></true>", true},
        {"<integer>-128</integer>", std::int64_t{-128}},
        {"<integer>0</integer>", std::int64_t{0}},
        {"<integer>+7</integer>", std::int64_t{7}},
        {"<integer>-9223372036854775808</integer>", std::numeric_limits<std::int64_t>::min()},
        {"<integer>9223372036854775807</integer>", std::numeric_limits<std::int64_t>::max()},
        {"<integer>9223372036854775808</integer>", std::uint64_t{1} << 63},
        {"<integer>18446744073709551615</integer>", std::numeric_limits<std::uint64_t>::max()},
        {"<real>0.10000000000000001</real>", 0.1},
        {"<real>0.10000000149011612</real>", static_cast<double>(0.1f)},
        {"<real>1</real>", 1.0},
        {"<real>1e+100</real>", 1e100},
        {"<real>-2.5</real>", -2.5},
        {"<real>0.0</real>", 0.0},
        {"<real>+infinity</real>", std::numeric_limits<double>::infinity()},
        {"<real>-infinity</real>", -std::numeric_limits<double>::infinity()},
        {"<real>1e999</real>", std::numeric_limits<double>::infinity()},
        {"<string>a&lt;b&gt;&amp;c</string>", "a<b>&c"},
        {"<string>&amp;lt;</string>", "&lt;"},
        {"<string>\"quotes' &quot;&apos; &#233;&#xE9; \xC3\xA9</string>", "\"quotes' \"' \xC3\xA9\xC3\xA9 \xC3\xA9"},
        {"<string><![CDATA[<raw & text>]]></string>", "<raw & text>"},
        {"<string>  kept  \n</string>", "  kept  \n"},
        {"<string></string>", ""},
        {"<string/>", ""},
        {"<data>AAH/</data>", Foundation::Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF})},
        {"<data>\n\tAAH/\n</data>", Foundation::Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF})},
        {"<data></data>", Foundation::Data()},
        {"<date>2001-01-01T00:00:00Z</date>", Foundation::Date{0}},
        {"<date>2024-05-01T12:30:00Z</date>", Foundation::Date{736259400}},
        {"<array/>", Array{}},
        {"<array><array/></array>", Array{PropertyListValue(Array{})}},
        {"<array><string>a</string><string>b</string></array>", Array{"a", "b"}},
        {"<dict/>", Dictionary{}},
        {"<dict><key>k</key><integer>1</integer></dict>", Dictionary{{"k", std::int64_t{1}}}},
        {"<dict><key>a&amp;b</key><true/></dict>", Dictionary{{"a&b", true}}},
        {"<dict><key/><false/></dict>", Dictionary{{"", false}}},
        {" \n<dict>\n\t<key>k</key>\n\t<array>\n\t\t<true/>\n\t</array>\n</dict>\n", Dictionary{{"k", Array{true}}}},
        {"<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>", Dictionary{{"k", std::int64_t{2}}}},
        {"<array><!-- note --><true/></array>", Array{true}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PropertyListFragment::parse(text), expected);
    }
}

// These two cannot go into the table above: a NaN is unequal even to itself, and -0.0 equals 0.0,
// so a lost sign would go unnoticed.
TEST(PropertyListFragmentTests, NotANumberAndSignedZero) {
    for (const char* text : {"<real>nan</real>", "<real>NaN</real>", "<real> nan </real>"}) {
        const PropertyListValue value = PropertyListFragment::parse(text);
        // Must hold before the pointer from as() is dereferenced on the next line.
        ASSERT_TRUE(value.is<double>()) << text;
        EXPECT_TRUE(std::isnan(*value.as<double>())) << text;
    }
    const PropertyListValue negativeZero = PropertyListFragment::parse("<real>-0.0</real>");
    EXPECT_TRUE(std::signbit(*negativeZero.as<double>()));
}

TEST(PropertyListFragmentTests, MalformedFragmentsSayWhatWasWrong) {
    struct Case {
        std::string text;
        std::string messagePart;
    };
    // The expected texts are fragments of the messages, so the wording around them may change. The
    // integers out of range lie one step past the limits: 2 to the 64th, and one below the
    // smallest Int64. The last two cases exceed the nesting limit of 512, first by a single level
    // in well-formed text, then with 100000 arrays left open, where the depth has to be reported
    // before the parser reaches the missing end tags.
    const std::vector<Case> cases = {
        {"", "unexpected end"},
        {"true", "expected '<'"},
        {"<true>", "expected </true>"},
        {"<true/><true/>", "unexpected text after the value"},
        {"<TRUE/>", "expected an element"},
        {"<integer></integer>", "malformed <integer>"},
        {"<integer/>", "empty <integer>"},
        {"<integer>12a</integer>", "malformed <integer>"},
        {"<integer>1.5</integer>", "malformed <integer>"},
        {"<integer>0x10</integer>", "malformed <integer>"},
        {"<integer>18446744073709551616</integer>", "out of range"},
        {"<integer>-9223372036854775809</integer>", "out of range"},
        {"<real>abc</real>", "malformed <real>"},
        {"<real>1.5.5</real>", "malformed <real>"},
        {"<real></real>", "malformed <real>"},
        {"<string>a<b</string>", "expected </string>"},
        {"<string>a&b</string>", "malformed entity"},
        {"<string>&nbsp;</string>", "unknown entity"},
        {"<string>&#xD800;</string>", "invalid character reference"},
        {"<string>&#0;</string>", "invalid character reference"},
        {"<string>\xFF</string>", "UTF-8"},
        {"<string>open", "unterminated <string>"},
        {"<data>A</data>", "base64"},
        {"<data>AA=A</data>", "base64"},
        {"<date>2001-01-01</date>", "malformed <date>"},
        {"<date>2001-13-01T00:00:00Z</date>", "malformed <date>"},
        {"<array>", "unexpected end"},
        {"<array></dict>", "expected </array>"},
        {"<dict><key>k</key></dict>", "<key> without a value"},
        {"<dict><integer>1</integer></dict>", "expected <key>"},
        {"<key>k</key>", "<key> outside a dictionary"},
        {"<plist><true/></plist>", "unknown element <plist>"},
        {"<set/>", "unknown element <set>"},
        {"<string attr=\"1\">a</string>", "unexpected attribute"},
        {repeated("<array>", 513) + repeated("</array>", 513), "nested deeper than 512"},
        {repeated("<array>", 100000), "nested deeper than 512"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the deepest case is 700000 characters long and would flood
        // a failure report.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            PropertyListFragment::parse(c.text);
            // Reached when parse returns normally. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const PropertyListError& error) {
            EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.message();
        }
        // tryParse has to reject the same inputs as parse, and without letting the exception out.
        EXPECT_FALSE(PropertyListFragment::tryParse(c.text).has_value());
    }
}

// A unit left out counts as its first value, so 2001Z is the start of that year. 2002-03Z is the
// 365 days of 2001 plus 31 + 28 = 59 days. For 2000-02-29Z the start of 2000 lies 366 days before
// the reference, a leap year, and the day itself is 59 days later, giving -307 days.
TEST(PropertyListFragmentTests, DatesWithTheSmallerUnitsLeftOut) {
    // Seconds since 2001-01-01T00:00:00Z.
    const std::vector<std::pair<std::string, double>> cases = {
        {"2001Z", 0},
        {"2001-01Z", 0},
        {"2002-03Z", 365.0 * 86400 + 59 * 86400},
        {"2001-01-02Z", 86400},
        {"2001-01-02T05Z", 86400 + 5 * 3600},
        {"2001-01-02T05:06Z", 86400 + 5 * 3600 + 6 * 60},
        {"2001-01-02T05:06:07Z", 86400 + 5 * 3600 + 6 * 60 + 7},
        {" 2000-02-29Z\n", -366.0 * 86400 + 59 * 86400},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PropertyListFragment::parse("<date>" + text + "</date>"), PropertyListValue(Foundation::Date{seconds}));
    }
    // Leaving units out does not loosen the rest: the closing Z is required, fields have fixed
    // widths, a separator must be followed by its field, and the calendar is checked, so
    // 2001-02-29 fails because 2001 is not a leap year.
    for (const char* text : {"2001", "2001-1Z", "2001-01-2Z", "2001-01-02TZ", "2001-01-02T5Z", "2001-01-02T05:Z",
                             "2001-01-02 05Z", "2001-02-29Z", "2001-00Z", "2001-01-02T24Z", "Z", "20010Z", "2001-01-02Zjunk"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PropertyListFragment::tryParse(std::string("<date>") + text + "</date>").has_value());
    }
}

TEST(PropertyListFragmentTests, LineEndsInTextBecomeLineFeeds) {
    // A carriage return with a line feed counts as one line end, and a lone carriage return as one
    // too: CR, CR LF, LF, CR gives four line feeds. A pair split by the end of a CDATA section is
    // two line ends. Carriage returns written as character references are kept, since they are
    // data and not line ends of the file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<string>a\r\nb</string>", "a\nb"},
        {"<string>a\rb</string>", "a\nb"},
        {"<string>\r\r\n\n\r</string>", "\n\n\n\n"},
        {"<string>a\r&amp;\r\nb</string>", "a\n&\nb"},
        {"<string><![CDATA[a\r\nb\r]]>\nc</string>", "a\nb\n\nc"},
        {"<string>a&#13;\nb&#xD;</string>", "a\r\nb\r"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PropertyListFragment::parse(text), PropertyListValue(expected));
    }
    // Dictionary keys get the same treatment as string values.
    EXPECT_EQ(PropertyListFragment::parse("<dict><key>k\r\n</key><string>v\r</string></dict>"),
              PropertyListValue(Dictionary{{"k\n", "v\n"}}));
}

TEST(PropertyListFragmentTests, NestingUpToTheLimitIsRead) {
    // Exactly 512 arrays are allowed; the true element inside them is not a container and does not
    // count as a further level.
    const PropertyListValue value =
        PropertyListFragment::parse(repeated("<array>", 512) + "<true/>" + repeated("</array>", 512));
    int depth = 0;
    const PropertyListValue* level = &value;
    // Steps inward until as() returns null, which happens at the innermost value because it is not
    // an array.
    while (const Array* array = level->as<Array>()) {
        ++depth;
        // Guards the call to front() below, which is undefined on an empty array.
        ASSERT_EQ(array->size(), 1u);
        level = &array->front();
    }
    EXPECT_EQ(depth, 512);
    EXPECT_EQ(*level, PropertyListValue(true));
}

} // namespace
