/*
 * Measures attributed text and mostly compares one measurement with another: widths with the kern,
 * size or font changed, wrapped sizes with lines built word by word, heights with multiples of the
 * font's line height. The text helper builds a string in one font and widthOf measures it without
 * a width limit. Whether text may take several lines depends on the line fragment option, kept
 * here as lines; with empty options everything is laid on one line.
 */
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Tests/Fonts/NotoSansRegistration.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>
#include <string>
#include <thread>

namespace UIKit {
namespace {

using Key = NSAttributedStringKey;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// The largest double stands for no limit, as a width or as a height.
constexpr double unbounded = std::numeric_limits<double>::max();
const NSStringDrawingOptions lines = NSStringDrawingOptions::usesLineFragmentOrigin();

NSAttributedString text(std::string_view string, UIFontRef font, double kern = 0) {
    NSAttributedStringAttributes attributes{{Key::font(), std::move(font)}};
    // A zero kern adds no attribute, so plain strings carry a font and nothing else.
    if (kern != 0) attributes.set(Key::kern(), kern);
    return NSAttributedString(string, attributes);
}

// Nothing wraps at this width, so the result is the width of the longest line between hard breaks.
double widthOf(const NSAttributedString& string) {
    return string.boundingRect({unbounded, unbounded}, lines).size.width;
}

TEST(NSAttributedStringMeasurementTests, oneLineIsTheShapedWidthByTheFontsLineHeight) {
    Tests::NotoSansRegistration noto;
    for (auto font : {UIFont::systemFont(16), UIFont::make(UIFontDescriptor({.family = "Noto Sans"}), 16)}) {
        SCOPED_TRACE(font->familyName());
        const CGRect rect = text("Save recipe", font).boundingRect({unbounded, unbounded}, lines);
        EXPECT_EQ(rect.origin, CoreGraphics::CGPoint::zero());
        // Wide bounds catch a grossly wrong scale without tying the test to exact glyph widths.
        EXPECT_GT(rect.size.width, 60);
        EXPECT_LT(rect.size.width, 110);
        EXPECT_DOUBLE_EQ(rect.size.height, font->lineHeight());
        EXPECT_EQ(text("Save recipe", font).size(), rect.size);
    }
    // The same text in the two families measures differently: each is measured on its own file.
    EXPECT_NE(widthOf(text("Save recipe", UIFont::systemFont(16))),
              widthOf(text("Save recipe", UIFont::make(UIFontDescriptor({.family = "Noto Sans"}), 16))));
}

TEST(NSAttributedStringMeasurementTests, widthChangesWithKernAndPointSize) {
    const auto font = UIFont::systemFont(16);
    const double plain = widthOf(text("Save recipe", font));
    // The kern follows each of the eleven characters, the last one included.
    EXPECT_NEAR(widthOf(text("Save recipe", font, -0.2)), plain - 11 * 0.2, 1e-9);
    EXPECT_NEAR(widthOf(text("Save recipe", font, 1.5)), plain + 11 * 1.5, 1e-9);
    // Unhinted outlines scale linearly with the size.
    EXPECT_NEAR(widthOf(text("Save recipe", font->withSize(32))), 2 * plain, 1e-9);
    EXPECT_LT(widthOf(text("Save recipe", font->withSize(12))), plain);
    // An integer kern counts as well.
    NSAttributedString integerKern("ab", {{Key::font(), font}, {Key::kern(), 2}});
    // Two characters with a kern of 2 each add 4.
    EXPECT_NEAR(widthOf(integerKern), widthOf(text("ab", font)) + 4, 1e-9);
}

TEST(NSAttributedStringMeasurementTests, theFontsOwnKerningIsApplied) {
    // DejaVu Sans kerns the pair "AV" closer than the two letters apart.
    const auto font = UIFont::systemFont(40);
    // The pair must be more than a whole point narrower, so a rounding difference cannot pass for
    // kerning.
    EXPECT_LT(widthOf(text("AV", font)), widthOf(text("A", font)) + widthOf(text("V", font)) - 1);
    EXPECT_GT(widthOf(text("WWW", font)), widthOf(text("iii", font)));
}

TEST(NSAttributedStringMeasurementTests, runsMeasureInTheirOwnFonts) {
    const auto small = UIFont::systemFont(10);
    const auto large = UIFont::systemFont(30, UIFont::Weight::bold());
    NSMutableAttributedString mixed("abcdef", {{Key::font(), small}});
    // The range is a location and a length: three characters from index 3, "def".
    mixed.addAttribute(Key::font(), large, {3, 3});
    EXPECT_NEAR(widthOf(mixed), widthOf(text("abc", small)) + widthOf(text("def", large)), 1e-9);
    // The tallest font sets the line's height.
    EXPECT_DOUBLE_EQ(mixed.size().height, large->lineHeight());
    // Without a font, text is measured in the system font at 12 points.
    EXPECT_DOUBLE_EQ(widthOf(NSAttributedString("abc")), widthOf(text("abc", UIFont::systemFont(12))));
}

TEST(NSAttributedStringMeasurementTests, wrapsAtWordsOnlyWhenTheWidthIsBoundedAndLinesAreAsked) {
    const auto font = UIFont::systemFont(16);
    const auto sentence = text("The quick brown fox jumps over the lazy dog", font);
    const double oneLine = widthOf(sentence);

    // Not wrapped: no line-fragment option, or an unbounded width.
    const CGRect single = sentence.boundingRect({100, unbounded}, {});
    EXPECT_DOUBLE_EQ(single.size.width, oneLine);
    EXPECT_DOUBLE_EQ(single.size.height, font->lineHeight());
    EXPECT_DOUBLE_EQ(single.origin.y, -font->ascender()); // the origin is the baseline
    // The height bound of 10 does not cut the result, which stays a full line high.
    EXPECT_DOUBLE_EQ(sentence.boundingRect({unbounded, 10}, lines).size.height, font->lineHeight());

    // Wrapped: lines break between words, each line as full as fits. The expected lines come
    // from measuring candidate lines whole.
    const std::vector<std::string> words = {"The", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"};
    // The first limit is exactly the width of three words, so a line that just fits must not be
    // broken.
    for (double limit : {widthOf(text("The quick brown", font)), 130.0, 75.0}) {
        SCOPED_TRACE(limit);
        int expectedLines = 0;
        double expectedWidth = 0;
        std::string line;
        for (const std::string& word : words) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word is taken unchecked when the line is empty, so no empty line is ever counted.
            // The space at a break is left out of both lines.
            if (!line.empty() && widthOf(text(candidate, font)) > limit) {
                ++expectedLines;
                expectedWidth = std::max(expectedWidth, widthOf(text(line, font)));
                line = word;
            } else {
                line = candidate;
            }
        }
        // The last line is still open when the words run out, so it is counted here.
        ++expectedLines;
        expectedWidth = std::max(expectedWidth, widthOf(text(line, font)));

        const CGRect wrapped = sentence.boundingRect({limit, unbounded}, lines);
        EXPECT_LE(wrapped.size.width, limit + 1e-9);
        EXPECT_NEAR(wrapped.size.width, expectedWidth, 1e-9);
        EXPECT_NEAR(wrapped.size.height, expectedLines * font->lineHeight(), 1e-9);
        // Guards the test itself: with fewer than three lines the limit would hardly exercise
        // wrapping.
        EXPECT_GE(expectedLines, 3);
    }
    // Exactly the text's own width keeps it on one line; a hair less wraps it.
    EXPECT_DOUBLE_EQ(sentence.boundingRect({oneLine, unbounded}, lines).size.height, font->lineHeight());
    EXPECT_DOUBLE_EQ(sentence.boundingRect({oneLine - 0.01, unbounded}, lines).size.height, 2 * font->lineHeight());
}

TEST(NSAttributedStringMeasurementTests, aWordWiderThanTheLineBreaksBetweenCharacters) {
    const auto font = UIFont::systemFont(16);
    const auto word = text("Supercalifragilistic", font);
    const double width = widthOf(word);
    // Three lines would have to be filled exactly to hold the word; breaks fall between whole
    // characters, so a fourth may be needed.
    const CGRect rect = word.boundingRect({width / 3, unbounded}, lines);
    EXPECT_LE(rect.size.width, width / 3);
    EXPECT_GE(rect.size.height / font->lineHeight(), 3 - 1e-9);
    EXPECT_LE(rect.size.height / font->lineHeight(), 4 + 1e-9);
    // A width narrower than any character still puts one on each line; zero sets no limit.
    EXPECT_NEAR(text("abc", font).boundingRect({0.5, unbounded}, lines).size.height, 3 * font->lineHeight(), 1e-9);
    // Zero and negative widths measure the same as the text's own size, not as the narrowest
    // possible column.
    EXPECT_EQ(word.boundingRect({0, unbounded}, lines).size, word.size());
    EXPECT_EQ(word.boundingRect({-10, unbounded}, lines).size, word.size());
}

TEST(NSAttributedStringMeasurementTests, hardLineBreaksStartLines) {
    const auto font = UIFont::systemFont(16);
    const double height = font->lineHeight();
    struct Case {
        std::string text;
        double lines;
    };
    // "\r\n" is one break, not two. A break at the very end adds no line, so "one\n" measures one
    // line, as does "\n" alone. The line and paragraph separators U+2028 and U+2029 break as well.
    const Case cases[] = {{"one", 1},        {"one\ntwo", 2},    {"one\r\ntwo", 2}, {"one\n\ntwo", 3},
                          {"one\n", 1},      {"\n", 1},          {"a\u2028b\u2029c", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(text(c.text, font).size().height, c.lines * height, 1e-9);
    }
    // The widest line sets the width; breaks themselves measure nothing.
    EXPECT_DOUBLE_EQ(text("a\nlonger line", font).size().width, widthOf(text("longer line", font)));
    // Without the option a break neither starts a line nor takes up width, so the text measures
    // like "onetwo".
    const CGRect single = text("one\ntwo", font).boundingRect({unbounded, unbounded}, {});
    EXPECT_DOUBLE_EQ(single.size.height, height);
    EXPECT_DOUBLE_EQ(single.size.width, widthOf(text("onetwo", font)));
}

TEST(NSAttributedStringMeasurementTests, threadsMeasureTheSameSharedText) {
    const auto sentence = text("The quick brown fox jumps over the lazy dog", UIFont::systemFont(15));
    // Worked out on this thread before the others start, as the value they all compare with.
    const CGSize expected = sentence.boundingRect({120, unbounded}, lines).size;
    std::vector<std::thread> threads;
    // Atomic because four threads may add to it; it is checked once they have all finished.
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (sentence.boundingRect({120, unbounded}, lines).size != expected) ++mismatches;
                // Also measures new strings at sizes from 10 to 16 points, so work on different
                // fonts overlaps with the shared sentence.
                if (text("Save", UIFont::systemFont(10 + i % 7)).size().width <= 0) ++mismatches;
            }
        });
    // The threads hold references to the locals above, so they must end before the test returns.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(NSAttributedStringMeasurementTests, emptyTextMeasuresNothing) {
    // Even the height is zero, unlike a lone "\n", which measures one line.
    EXPECT_EQ(NSAttributedString().boundingRect({100, 100}, lines), CGRect::zero());
    EXPECT_EQ(NSAttributedString().size(), CGSize::zero());
}

} // namespace
} // namespace UIKit
