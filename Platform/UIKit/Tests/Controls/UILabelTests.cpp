/*
 * Checks how UILabel measures, stores and restyles its text. Expected sizes are not hard-coded:
 * they come from laying out the same string with NSAttributedString and rounding up to pixels, so
 * the tests hold at any screen scale. The labels built by the shared helper keep their default
 * font, which is why the reference measurements use the 17 point system font. Later tests change
 * one label step by step and read it after the changes, so the order of statements inside a test
 * matters. The last one feeds in widths that are not usable numbers.
 */
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace UIKit {
namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Key = NSAttributedStringKey;

// The largest finite value, not infinity. As a height it lets the text grow freely; the bad-width
// test also passes it as a width, where it has to mean "no limit".
constexpr CGFloat unbounded = std::numeric_limits<CGFloat>::max();
const std::string sentence = "A quick look at the recipes that people cooked this week";

// Rounds up to a whole device pixel, not a whole point: at scale 2 a value of 20.3 becomes
// ceil(40.6) / 2 = 20.5. Rounding up keeps the last glyph or line from being cut.
CGFloat pixelCeil(CGFloat value) { return std::ceil(value * UIScreen::main().scale()) / UIScreen::main().scale(); }

// What the text layer says, rounded up to pixels as the label rounds.
CGSize measured(const std::string& text, const UIFontRef& font, CGFloat width = 0) {
    // A width of 0 leaves the text unwrapped, so the default argument measures one long line; hard
    // breaks would still split it.
    const CGRect rect = NSAttributedString(text, {{Key::font(), font}})
                            .boundingRect({width, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin());
    return {pixelCeil(rect.size.width), pixelCeil(rect.size.height)};
}

// The font is left at the label's default, so a caller comparing with measured() has to pass a 17
// point system font.
std::shared_ptr<UILabel> label(std::optional<std::string> text, int64_t lines = 1) {
    auto made = make<UILabel>();
    made->setText(std::move(text));
    made->setNumberOfLines(lines);
    return made;
}

TEST(UILabelTests, DefaultsAreThePlatforms) {
    auto made = make<UILabel>();
    // Other tests rely on this default: they measure with systemFont(17) and never set it on the
    // label.
    EXPECT_DOUBLE_EQ(made->font()->pointSize(), 17);
    EXPECT_EQ(made->numberOfLines(), 1);
    EXPECT_EQ(made->lineBreakMode(), NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(made->textAlignment(), NSTextAlignment::natural);
    EXPECT_FALSE(made->isUserInteractionEnabled());
    for (auto axis : {UILayoutConstraintAxis::horizontal, UILayoutConstraintAxis::vertical}) {
        // Hugging is far weaker than compression resistance, so layout stretches a label well
        // before it squeezes its text.
        EXPECT_EQ(made->contentHuggingPriority(axis), UILayoutPriority(251));
        EXPECT_EQ(made->contentCompressionResistancePriority(axis), UILayoutPriority(750));
    }
    // A new label has no text at all, which is distinct from an empty string, and it takes no
    // space.
    EXPECT_EQ(made->text(), std::nullopt);
    EXPECT_EQ(made->intrinsicContentSize(), CGSize::zero());
}

TEST(UILabelTests, IntrinsicSizeOfOneLineAndOfWrappingText) {
    const UIFontRef font = UIFont::systemFont(17);
    const CGSize oneLine = measured(sentence, font);
    const CGSize wrapped = measured(sentence, font, 120);
    // If the sentence did not wrap, the one-line and wrapped expectations below would be equal and
    // the cases could not tell the two paths apart.
    ASSERT_GT(wrapped.height, oneLine.height * 2); // the fixture really wraps

    // The two widths compete: preferredWidth is the explicit wrapping limit, boundsWidth comes
    // from the frame, and 0 means not given. With 0 lines, 120 preferred and 300 in the frame, the
    // text wraps at 120.
    struct Case {
        const char* name;
        int64_t lines;
        CGFloat preferredWidth;
        CGFloat boundsWidth;
        CGSize expected;
    };
    const Case cases[] = {
        {"one line ignores the preferred width", 1, 120, 0, oneLine},
        {"one line ignores the bounds", 1, 0, 120, oneLine},
        {"unlimited lines at the preferred width", 0, 120, 0, wrapped},
        {"the preferred width wins over the bounds", 0, 120, 300, wrapped},
        {"no width at all: one line", 0, 0, 0, oneLine},
        // Without a preferred width the height follows the current width and the width stays
        // that of one line, so that a wider layout can widen the label again.
        {"the current width", 0, 0, 120, {oneLine.width, wrapped.height}},
        {"a current width wider than the text", 0, 0, 2000, oneLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = label(sentence, c.lines);
        made->setPreferredMaxLayoutWidth(c.preferredWidth);
        // The frame is set before measuring because its width can act as the wrapping width. Its
        // height of 20 appears in no expected size, so it must not cap the result.
        made->setFrame({0, 0, c.boundsWidth, 20});
        const CGSize size = made->intrinsicContentSize();
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
    }
    // Wrapped lines never pass the width.
    EXPECT_LE(wrapped.width, 120);
}

TEST(UILabelTests, NumberOfLinesLimitsTheHeight) {
    const UIFontRef font = UIFont::systemFont(17);
    // The descender is negative, below the baseline, so subtracting it adds: 16 and -4 would give
    // a line of 20.
    const CGFloat line = font->ascender() - font->descender();
    const CGSize all = measured(sentence, font, 120);
    // The measured height was rounded up to a pixel, so the quotient lands slightly above a whole
    // number. With lines of 19.8 at scale 2, four lines give 79.5, and 79.5 / 19.8 = 4.02 rounds
    // to 4.
    const int64_t total = std::lround(all.height / line);
    // With fewer than four lines the limit of 3 would cut nothing off.
    ASSERT_GE(total, 4);

    struct Case {
        int64_t lines;
        int64_t shown;
    };
    // Zero and negative limits both mean unlimited, and a limit above the real count adds no blank
    // lines: total + 5 still shows total.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {total + 5, total}, {0, total}, {-3, total}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        auto made = label(sentence, c.lines);
        const CGSize size = made->sizeThatFits({120, unbounded});
        // The block is rounded once, not line by line: three lines of 19.8 at scale 2 give 59.5,
        // where rounding each line first would give 60.
        EXPECT_NEAR(size.height, pixelCeil(line * static_cast<CGFloat>(c.shown)), 1e-9);
        // No width is claimed for a single line, since a one-line label does not wrap to fit.
        if (c.lines != 1) {
            EXPECT_LE(size.width, 120);
        }
    }
    // Text with hard breaks: one line shows only the first.
    auto breaks = label("First\nSecond line\nThird", 1);
    EXPECT_DOUBLE_EQ(breaks->intrinsicContentSize().height, pixelCeil(line));
    // "Second line" is longer than "First", so this also shows that hidden lines do not widen the
    // label.
    EXPECT_DOUBLE_EQ(breaks->intrinsicContentSize().width, measured("First", font).width);
    breaks->setNumberOfLines(0);
    EXPECT_DOUBLE_EQ(breaks->intrinsicContentSize().height, pixelCeil(3 * line));
}

TEST(UILabelTests, ChangesInvalidateTheMeasuredSize) {
    auto made = label("Short");
    // Reading the size between changes is the point of this test: a measurement kept from an
    // earlier state would show up in the next comparison.
    const CGSize before = made->intrinsicContentSize();
    made->setText(sentence);
    EXPECT_GT(made->intrinsicContentSize().width, before.width);
    const CGSize longer = made->intrinsicContentSize();
    made->setFont(UIFont::systemFont(30));
    EXPECT_GT(made->intrinsicContentSize().height, longer.height);
    // Lifting the line limit has to come with the preferred width, because a one-line label
    // ignores that width.
    made->setNumberOfLines(0);
    made->setPreferredMaxLayoutWidth(100);
    EXPECT_LE(made->intrinsicContentSize().width, 100);
    made->setText(std::nullopt);
    EXPECT_EQ(made->intrinsicContentSize(), CGSize::zero());
    // An empty string measures like no text, with no line height reserved even though a 30 point
    // font is set.
    made->setText("");
    EXPECT_EQ(made->intrinsicContentSize(), CGSize::zero());
}

TEST(UILabelTests, TextAndAttributedTextStayConsistent) {
    auto made = make<UILabel>();
    const UIFontRef font = UIFont::systemFont(13);
    made->setFont(font);
    made->setTextColor(UIColor::white());
    made->setTextAlignment(NSTextAlignment::center);
    made->setText("Soup");
    ASSERT_TRUE(made->attributedText().has_value());
    const auto& attributes = made->attributedText()->attributes(0);
    EXPECT_EQ(*attributes.find(Key::font())->font(), font);
    EXPECT_EQ(*attributes.find(Key::foregroundColor())->color(), UIColor::white());
    EXPECT_EQ(attributes.find(Key::paragraphStyle())->paragraphStyle()->alignment, NSTextAlignment::center);

    // An attributed text is kept as given; the label takes its first character's attributes.
    const UIFontRef bold = UIFont::systemFont(20, UIFont::Weight::bold());
    NSMutableAttributedString styled("Bold and plain", {{Key::font(), bold}});
    // The range starts after "Bold " and covers the 9 characters of "and plain", giving a 14
    // character string two font runs.
    styled.addAttribute(Key::font(), UIFont::systemFont(9), NSRange{5, 9});
    made->setAttributedText(NSAttributedString(styled));
    EXPECT_EQ(made->text(), "Bold and plain");
    EXPECT_EQ(*made->attributedText(), NSAttributedString(styled));
    EXPECT_EQ(made->font(), bold);
    EXPECT_EQ(made->textColor(), UIColor::white()); // the text had none: unchanged

    // A font written afterwards applies to the whole text.
    made->setFont(font);
    NSRange run;
    made->attributedText()->attributes(0, &run);
    // One run over all 14 characters shows that the 9 point run is gone too, not just the font at
    // the start.
    EXPECT_EQ(run, (NSRange{0, 14}));
    EXPECT_EQ(*made->attributedText()->attributes(0).find(Key::font())->font(), font);

    made->setText(std::nullopt);
    EXPECT_FALSE(made->attributedText().has_value());
    // A null font is not stored: it brings back the 17 point default in place of the 13 point one.
    made->setFont(nullptr);
    EXPECT_DOUBLE_EQ(made->font()->pointSize(), 17);
}

TEST(UILabelTests, NaturalAlignmentFollowsTheDirection) {
    auto made = make<UILabel>();
    made->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    EXPECT_EQ(made->effectiveTextAlignment(), NSTextAlignment::right);
    made->setSemanticContentAttribute(UISemanticContentAttribute::forceLeftToRight);
    EXPECT_EQ(made->effectiveTextAlignment(), NSTextAlignment::left);
    // An explicit alignment wins over the direction; only natural is resolved to left or right.
    made->setTextAlignment(NSTextAlignment::center);
    EXPECT_EQ(made->effectiveTextAlignment(), NSTextAlignment::center);
}

TEST(UILabelTests, TextStyleFontsFollowTheContentSizeWhenAdjusting) {
    auto window = make<UIWindow>(CGRect{0, 0, 320, 480});
    // Fixes the starting category, so that the sizes and the height taken before the change belong
    // to large.
    Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::large});
    const UIFontMetrics body(UIFont::TextStyle::body);
    const UIFontRef bodyFont = body.scaledFont(UIFont::systemFont(17), UITraitCollection{
                                                   .preferredContentSizeCategory = UIContentSizeCategory::large});

    auto adjusting = label("Dinner");
    adjusting->setFont(bodyFont);
    adjusting->setAdjustsFontForContentSizeCategory(true);
    auto fixed = label("Dinner");
    fixed->setFont(bodyFont);
    // Has the adjusting flag but a font without a text style, so there is nothing to scale by and
    // it must stay at 17.
    auto plainFont = label("Dinner");
    plainFont->setFont(UIFont::systemFont(17));
    plainFont->setAdjustsFontForContentSizeCategory(true);
    // Text-style fonts inside an attributed text are scaled too.
    auto attributed = make<UILabel>();
    attributed->setAdjustsFontForContentSizeCategory(true);
    attributed->setAttributedText(NSAttributedString("Dinner", {{Key::font(), bodyFont}}));
    // The views have to be in the window, since that is where the trait change is made and passed
    // down from.
    for (const auto& view : {adjusting, fixed, plainFont, attributed}) window->addSubview(view);
    const CGFloat heightBefore = adjusting->intrinsicContentSize().height;

    Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::extraExtraExtraLarge});
    EXPECT_DOUBLE_EQ(adjusting->font()->pointSize(), 23);
    EXPECT_GT(adjusting->intrinsicContentSize().height, heightBefore);
    // The stored attributes must follow the font; otherwise the label would report 23 points and
    // still lay out at 17.
    EXPECT_DOUBLE_EQ((*adjusting->attributedText()->attributes(0).find(Key::font())->font())->pointSize(), 23);
    EXPECT_DOUBLE_EQ(fixed->font()->pointSize(), 17);
    EXPECT_DOUBLE_EQ(plainFont->font()->pointSize(), 17);
    EXPECT_DOUBLE_EQ((*attributed->attributedText()->attributes(0).find(Key::font())->font())->pointSize(), 23);

    // Back at large the size is the style's own again, not scaled twice.
    Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::large});
    EXPECT_DOUBLE_EQ(adjusting->font()->pointSize(), 17);
    EXPECT_DOUBLE_EQ(adjusting->intrinsicContentSize().height, heightBefore);
}

TEST(UILabelTests, BadWidthsGiveADefinedSize) {
    auto made = label(sentence, 0);
    // A proposal of zero width means no limit and serves as the reference for the unusable widths
    // below.
    const CGSize unlimited = made->sizeThatFits({0, 0});
    ASSERT_GT(unlimited.width, 0);
    const CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN();
    const CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
    for (CGSize proposal : {CGSize{nan, nan}, CGSize{-50, 10}, CGSize{infinity, infinity}, CGSize{-infinity, 0},
                            CGSize{unbounded, unbounded}}) {
        SCOPED_TRACE(std::to_string(proposal.width));
        // Equality also catches a NaN leaking into the result, as NaN compares unequal to
        // everything.
        EXPECT_EQ(made->sizeThatFits(proposal), unlimited);
    }
    // A width below one character still wraps, one character a line, to finite sizes.
    const CGSize narrow = made->sizeThatFits({0.5, 0});
    EXPECT_TRUE(std::isfinite(narrow.width) && std::isfinite(narrow.height));
    EXPECT_GT(narrow.height, unlimited.height);

    // The setter turns an unusable width into 0, its "not set" value. No frame was given either,
    // so the label ends up measuring unwrapped.
    made->setPreferredMaxLayoutWidth(nan);
    EXPECT_EQ(made->preferredMaxLayoutWidth(), 0);
    made->setPreferredMaxLayoutWidth(-10);
    EXPECT_EQ(made->preferredMaxLayoutWidth(), 0);
    EXPECT_EQ(made->intrinsicContentSize(), unlimited);
}

} // namespace
} // namespace UIKit
