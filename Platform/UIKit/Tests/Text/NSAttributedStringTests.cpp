/*
 * Exercises attributed strings: how length is counted, how runs of equal attributes join and
 * split, and what edits and out-of-bounds ranges do. Most checks on a single attribute go through
 * runsOf, which turns each enumeration callback into a ReportedRun whose value is the text from
 * describe, so an expected outcome is a plain list of ranges and words. fillingIn changes a copy
 * from inside that copy's own enumeration, and the test after it reads the result back through
 * runsOf. Each test builds its own strings, so none needs another to have run first.
 */
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UIKit {
namespace {

using Key = NSAttributedStringKey;
using Value = NSAttributedStringValue;

// One reported run: its range and a readable form of the value ("-" for absence).
struct ReportedRun {
    NSRange range;
    std::string value;
    friend bool operator==(const ReportedRun&, const ReportedRun&) = default;
};

// GoogleTest finds this operator through the argument's namespace and prints runs with it when a
// comparison fails, for example {2, 4: 1}.
std::ostream& operator<<(std::ostream& out, const ReportedRun& run) {
    return out << "{" << run.range.location << ", " << run.range.length << ": " << run.value << "}";
}

// Typed readings are tried before the general one, so a font or colour never falls through to a
// description. The point size is cut to an integer, so 10 and 10.5 both read "font 10", and two
// different colours both read "colour".
std::string describe(const Value* value) {
    if (value == nullptr) return "-";
    if (value->font() != nullptr) return "font " + std::to_string(static_cast<int>((*value->font())->pointSize()));
    if (value->color() != nullptr) return "colour";
    if (value->anyValue() != nullptr) return value->anyValue()->description();
    return "other";
}

// Runs are kept in the order the callback receives them, which is what lets a reverse enumeration
// be checked. The stop flag is left alone, so the walk covers the whole range.
std::vector<ReportedRun> runsOf(const NSAttributedString& text, const Key& key, NSRange range,
                        NSAttributedStringEnumerationOptions options = {}) {
    std::vector<ReportedRun> runs;
    text.enumerateAttribute(key, range, options, [&](const Value* value, NSRange run, bool&) {
        runs.push_back({run, describe(value)});
    });
    return runs;
}

NSRange whole(const NSAttributedString& text) { return {0, text.length()}; }

TEST(NSAttributedStringTests, lengthCountsUTF16CodeUnits) {
    struct Case {
        std::string text;
        std::int64_t length;
    };
    // The cooking emoji lies outside the Basic Multilingual Plane and takes a surrogate pair, so
    // that text counts 2 + 1 + 3 = 6. The letter e with a combining accent stays two units, as
    // nothing is composed.
    const Case cases[] = {
        {"", 0}, {"Recipes", 7}, {"crème brûlée", 12}, {"🍳 egg", 6}, {"日本語", 3}, {"e\u0301", 2},
    };
    for (const Case& c : cases) {
        NSAttributedString text(c.text);
        EXPECT_EQ(text.length(), c.length) << c.text;
        EXPECT_EQ(text.string(), c.text);
    }
    // Ill-formed UTF-8 reads as U+FFFD, one per maximal ill-formed sequence.
    NSAttributedString broken(std::string("a\xC3(b\xF0\x9F\x8D", 7));
    // The seven bytes hold two faults: C3 with no continuation byte after it, and F0 9F 8D cut off
    // before a fourth byte. Each becomes one U+FFFD, which leaves five code units.
    EXPECT_EQ(broken.string(), "a\uFFFD(b\uFFFD");
    EXPECT_EQ(broken.length(), 5);
}

TEST(NSAttributedStringTests, runsAreTheLongestStretchesOfEqualAttributes) {
    auto font = UIFont::systemFont(14);
    NSMutableAttributedString text("Hello, world!", {{Key::font(), font}});
    text.addAttribute(Key::kern(), 1.5, {0, 5});
    text.addAttribute(Key::kern(), 1.5, {5, 2}); // joins the first run
    text.addAttribute(Key("Custom"), "tag", {9, 4});

    NSRange range;
    // Location 3 is inside the run, yet the range comes back whole: kern 1.5 over 0 to 4 and again
    // over 5 to 6 gives {0, 7}.
    const auto& first = text.attributes(3, &range);
    EXPECT_EQ(range, (NSRange{0, 7}));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(first.find(Key::kern())->number(), 1.5);
    EXPECT_TRUE(first.find(Key::font())->font() != nullptr);

    // Locations 7 and 8 carry only the font, between the kerned run and the custom one.
    text.attributes(7, &range);
    EXPECT_EQ(range, (NSRange{7, 2}));
    const auto& last = text.attributes(12, &range);
    EXPECT_EQ(range, (NSRange{9, 4}));
    // A key nobody interprets passes through untouched.
    ASSERT_NE(last.find(Key("Custom")), nullptr);
    EXPECT_EQ(*last.find(Key("Custom"))->anyValue(), Foundation::AnyValue("tag"));

    // Removing the difference merges the runs again.
    text.removeAttribute(Key::kern(), whole(text));
    text.removeAttribute(Key("Custom"), whole(text));
    text.attributes(0, &range);
    EXPECT_EQ(range, whole(text));
    // The other side is built in one step, so equality must not depend on the edits that led here.
    EXPECT_EQ(text, NSAttributedString("Hello, world!", {{Key::font(), font}}));
}

TEST(NSAttributedStringTests, enumerateAttributeReportsLongestRunsAndAbsence) {
    NSMutableAttributedString text("abcdefghij");
    text.addAttribute(Key::kern(), 1, {2, 3});
    text.addAttribute(Key::kern(), 1, {5, 1});                       // same value: one run 2..6
    text.addAttribute(Key::foregroundColor(), UIColor::black(), {3, 5}); // splits runs, not the kern's
    text.addAttribute(Key::kern(), 2, {8, 1});

    // Kern is 1 on locations 2 to 5 and 2 on location 8. The colour on 3 to 7 adds boundaries at 3
    // and 8 for the full attributes, but the one at 3 must not show here.
    const std::vector<ReportedRun> forward = {
        {{0, 2}, "-"}, {{2, 4}, "1"}, {{6, 2}, "-"}, {{8, 1}, "2"}, {{9, 1}, "-"}};
    EXPECT_EQ(runsOf(text, Key::kern(), whole(text)), forward);
    // Reversing changes the order of the runs, not their ranges.
    EXPECT_EQ(runsOf(text, Key::kern(), whole(text), NSAttributedStringEnumerationOptions::reverse()),
              std::vector<ReportedRun>(forward.rbegin(), forward.rend()));
    // Runs are clipped to the range asked for.
    EXPECT_EQ(runsOf(text, Key::kern(), {3, 4}), (std::vector<ReportedRun>{{{3, 3}, "1"}, {{6, 1}, "-"}}));
    // A key absent everywhere is one run of absence; an empty range reports nothing.
    EXPECT_EQ(runsOf(text, Key::font(), whole(text)), (std::vector<ReportedRun>{{whole(text), "-"}}));
    EXPECT_TRUE(runsOf(text, Key::kern(), {4, 0}).empty());
    EXPECT_TRUE(runsOf(NSAttributedString(), Key::kern(), {0, 0}).empty());

    int calls = 0;
    // Five runs are available, so ending with two calls proves that stop takes effect right after
    // the callback that sets it.
    text.enumerateAttribute(Key::kern(), whole(text), {}, [&](const Value*, NSRange, bool& stop) {
        ++calls;
        stop = calls == 2;
    });
    EXPECT_EQ(calls, 2);
}

// The design system's merge of base attributes: each key is added only where the text has no
// value for it, by changing the string while its runs are enumerated.
NSAttributedString fillingIn(const NSAttributedString& input, const NSAttributedStringAttributes& base) {
    NSMutableAttributedString copy = input.mutableCopy();
    copy.beginEditing();
    // Adding attributes leaves the text alone, so one length serves for every key.
    const std::int64_t length = copy.length();
    for (const auto& [key, value] : base) {
        copy.enumerateAttribute(key, {0, length}, {}, [&](const Value* existing, NSRange range, bool&) {
            // With a font on the first four of eight letters, the font pass adds only over {4, 4},
            // while the colour pass adds over {0, 8}.
            if (existing == nullptr && range.length > 0) copy.addAttribute(key, value, range);
        });
    }
    copy.endEditing();
    return copy;
}

TEST(NSAttributedStringTests, attributesMayChangeInsideTheEnumeratedRange) {
    auto baseFont = UIFont::systemFont(20);
    auto textFont = UIFont::systemFont(10);
    auto colour = UIColor::make(1, 0, 0, 1);
    NSMutableAttributedString input("abcdefgh");
    input.addAttribute(Key::font(), textFont, {0, 4});

    auto merged = fillingIn(input, {{Key::font(), baseFont}, {Key::foregroundColor(), colour}});
    EXPECT_EQ(runsOf(merged, Key::font(), whole(merged)),
              (std::vector<ReportedRun>{{{0, 4}, "font 10"}, {{4, 4}, "font 20"}}));
    EXPECT_EQ(runsOf(merged, Key::foregroundColor(), whole(merged)),
              (std::vector<ReportedRun>{{whole(merged), "colour"}}));
    // The input is a separate value and did not change.
    EXPECT_EQ(runsOf(input, Key::foregroundColor(), whole(input)), (std::vector<ReportedRun>{{whole(input), "-"}}));
    // Empty text has no location to carry an attribute, so the base leaves no trace.
    EXPECT_EQ(fillingIn(NSAttributedString(), {{Key::font(), baseFont}}), NSAttributedString());
}

TEST(NSAttributedStringTests, setAttributesReplacesAndMutableCopiesAreIndependent) {
    NSAttributedString original("recipe", {{Key::font(), UIFont::systemFont(12)}, {Key::kern(), -0.2}});
    NSMutableAttributedString copy = original.mutableCopy();
    EXPECT_EQ(copy, original);

    // Setting drops the font and the kern on locations 1 and 2, which leaves a single attribute
    // there.
    copy.setAttributes({{Key("Custom"), 1}}, {1, 2});
    NSRange range;
    const auto& replaced = copy.attributes(1, &range);
    EXPECT_EQ(range, (NSRange{1, 2}));
    EXPECT_EQ(replaced.size(), 1u);
    EXPECT_FALSE(replaced.contains(Key::font()));
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.attributes(1).size(), 2u);

    // Putting back the old values and removing the custom key must restore equality, which also
    // needs the split runs to join again.
    copy.addAttributes({{Key::font(), UIFont::systemFont(12)}, {Key::kern(), -0.2}}, {1, 2});
    copy.removeAttribute(Key("Custom"), {0, copy.length()});
    EXPECT_EQ(copy, original);
}

TEST(NSAttributedStringTests, valuesCompareByWhatTheyHold) {
    // Fonts and colours compare as values, so equal ones made apart do not split a run.
    NSMutableAttributedString text("abcd");
    // The fonts meet at location 2 and the colours at 1. Comparing by identity would split the
    // text there instead of giving {0, 4}.
    text.addAttribute(Key::font(), UIFont::systemFont(12), {0, 2});
    text.addAttribute(Key::font(), UIFont::systemFont(12), {2, 2});
    text.addAttribute(Key::foregroundColor(), UIColor::make(0, 0, 1, 1), {0, 1});
    text.addAttribute(Key::foregroundColor(), UIColor::make(0, 0, 1, 1), {1, 3});
    NSRange range;
    text.attributes(0, &range);
    EXPECT_EQ(range, whole(text));

    EXPECT_EQ(Value(1.5), Value(1.5));
    // The same digits held as a number and as a string are different values.
    EXPECT_NE(Value(1.5), Value(Foundation::AnyValue(std::string("1.5"))));
    EXPECT_NE(Value(UIFont::systemFont(12)), Value(UIFont::systemFont(13)));
    // An integer can be read as a number, but a string of digits is not parsed into one.
    EXPECT_EQ(Value(std::int64_t{3}).number(), 3.0);
    EXPECT_FALSE(Value("3").number().has_value());
    EXPECT_EQ(Value(NSParagraphStyle{NSTextAlignment::center}), Value(NSParagraphStyle{NSTextAlignment::center}));
    EXPECT_NE(Value(NSParagraphStyle{NSTextAlignment::center}), Value(NSParagraphStyle{}));
}

TEST(NSAttributedStringTests, rangesOutsideTheTextAreRefused) {
    // Created before the calls below so that their assertion messages land in it.
    Base::Testing::AssertionRecorder recorder;
    NSMutableAttributedString text("abc");
    // Location 2 plus length 2 ends at 4, past the length of 3. The next call asks for location 3,
    // one past the last valid location.
    text.addAttribute(Key::kern(), 1, {2, 2});
    (void)text.attributes(3);
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0], "Range {2, 2} out of bounds; string length 3");
    EXPECT_EQ(recorder.messages()[1], "Location 3 out of bounds; string length 3");
}

} // namespace
} // namespace UIKit
