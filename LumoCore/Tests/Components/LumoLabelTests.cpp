/*
 * Checks that LumoLabel dresses its text in exactly the attributes of its LumoTextStyle, and when
 * it stops doing so. A style stays in force across setText calls, including empty and absent
 * texts, until a font, a text colour or an attributed text is written from outside; applyTextStyle
 * then brings it back and restyles the text being shown. Expected attributes come from
 * NSAttributedString::attributes, through styleAttributes, and showsOnlyAttributes compares them
 * with the label's text as one single run.
 */
#include "LumoCore/Main/Components/LumoLabel.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

#include <string>

namespace LumoCore {
namespace {

using Key = UIKit::NSAttributedStringKey;

// A trait collection, not the trait flags of an accessibility element; only the text size is set
// in it.
const UIKit::UITraitCollection accessibilityTraits{
    .preferredContentSizeCategory = UIKit::UIContentSizeCategory::accessibilityExtraLarge};

// Whether the whole shown text is one run carrying exactly these attributes.
::testing::AssertionResult showsOnlyAttributes(const LumoLabel& label, const UIKit::NSAttributedStringAttributes& expected) {
    // Reads the first run and demands that it span the full length, so a text styled only in part
    // fails even when its beginning is right.
    const auto& text = label.attributedText();
    if (!text) return ::testing::AssertionFailure() << "no attributed text";
    // Checked before attributes(0), which needs a character at index 0.
    if (text->length() == 0) return ::testing::AssertionFailure() << "empty text";
    UIKit::NSRange range;
    const auto& attributes = text->attributes(0, &range);
    if (range.location != 0 || range.length != text->length())
        return ::testing::AssertionFailure() << "first run ends at " << range.upperBound() << " of " << text->length();
    // Compares whole sets, so an extra attribute fails just as a missing one does.
    if (!(attributes == expected)) return ::testing::AssertionFailure() << "other attributes";
    return ::testing::AssertionSuccess();
}

// Takes the traits explicitly because the font depends on the text size: a caller must pass the
// traits the label is expected to have used.
UIKit::NSAttributedStringAttributes styleAttributes(const LumoTextStyle& style, std::optional<LumoColor> color,
                                                    const UIKit::UITraitCollection& traits) {
    return NSAttributedString::attributes(style, color, traits);
}

TEST(LumoLabelTests, PlainTextsTakeExactlyTheStylesThreeAttributes) {
    const auto style = LumoTextStyle::title18Semibold();
    struct Case {
        const char* name;
        std::optional<LumoColor> color;
        std::optional<UIKit::UITraitCollection> traits;
    };
    const Case cases[] = {
        {"style's colour, label's traits", std::nullopt, std::nullopt},
        {"given colour", LumoColor::lightText(), std::nullopt},
        {"given traits", std::nullopt, accessibilityTraits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = UIKit::make<LumoLabel>(style, c.color, c.traits);
        label->setText("Tomato soup");

        EXPECT_EQ(label->text(), "Tomato soup");
        // Without traits of its own, a row expects the label to have used its current trait
        // collection.
        const auto expected = styleAttributes(style, c.color, c.traits.value_or(label->traitCollection()));
        EXPECT_EQ(expected.size(), 3u);
        EXPECT_TRUE(showsOnlyAttributes(*label, expected));
        const auto* kern = expected.find(Key::kern());
        // An ASSERT, since the pointer is dereferenced on the next line.
        ASSERT_NE(kern, nullptr);
        // The same -0.4 is expected in the row with the accessibility text size, so kerning does
        // not scale with the font.
        EXPECT_EQ(kern->number(), -0.4);
    }

    // The traits given win over the label's: the font is the larger Dynamic Type size.
    auto scaled = UIKit::make<LumoLabel>(style, std::nullopt, accessibilityTraits);
    auto unscaled = UIKit::make<LumoLabel>(style, std::nullopt, std::nullopt);
    scaled->setText("a");
    unscaled->setText("a");
    EXPECT_GT(scaled->font()->pointSize(), unscaled->font()->pointSize());
}

// An empty text and an absent one stay distinct: "" gives an attributed text of length 0, while
// nullopt gives none at all. Restyling must not turn either into the other.
TEST(LumoLabelTests, EmptyAndAbsentTexts) {
    auto label = UIKit::make<LumoLabel>(LumoTextStyle::body14(), std::nullopt, std::nullopt);
    label->setText("");
    ASSERT_TRUE(label->attributedText().has_value());
    EXPECT_EQ(label->attributedText()->length(), 0);
    EXPECT_EQ(label->text(), "");

    // Restyling an empty text writes nothing.
    const auto before = label->attributedText();
    label->applyTextStyle(LumoTextStyle::title24Semibold(), LumoColor::gray9(), std::nullopt);
    EXPECT_EQ(label->attributedText(), before);

    label->setText(std::nullopt);
    EXPECT_FALSE(label->attributedText().has_value());
    EXPECT_FALSE(label->text().has_value());
    // There is nothing to restyle here, but the style is still stored: the text set below is
    // expected in body14 and not in the title24Semibold applied earlier.
    label->applyTextStyle(LumoTextStyle::body14(), std::nullopt, std::nullopt);
    EXPECT_FALSE(label->attributedText().has_value());

    // Still styled after both.
    label->setText("x");
    EXPECT_TRUE(showsOnlyAttributes(*label, styleAttributes(LumoTextStyle::body14(), std::nullopt, label->traitCollection())));
}

TEST(LumoLabelTests, AnOutsideFontColourOrAttributedTextEndsTheStyling) {
    const auto style = LumoTextStyle::button16();
    const auto systemFont = UIKit::UIFont::systemFont(30);
    const auto red = UIKit::UIColor::make(1, 0, 0, 1);
    struct Case {
        const char* name;
        // All three writers share one signature and receive both font and colour; each uses just
        // what it needs.
        void (*write)(LumoLabel&, const UIKit::UIFontRef&, const UIKit::UIColorRef&);
    };
    const Case cases[] = {
        {"font", [](LumoLabel& l, const UIKit::UIFontRef& f, const UIKit::UIColorRef&) { l.setFont(f); }},
        {"text colour", [](LumoLabel& l, const UIKit::UIFontRef&, const UIKit::UIColorRef& c) { l.setTextColor(c); }},
        {"attributed text",
         [](LumoLabel& l, const UIKit::UIFontRef& f, const UIKit::UIColorRef&) {
             UIKit::NSAttributedStringAttributes attributes;
             attributes.set(Key::font(), f);
             l.setAttributedText(UIKit::NSAttributedString("outside", attributes));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = UIKit::make<LumoLabel>(style, std::nullopt, std::nullopt);
        label->setText("styled");
        c.write(*label, systemFont, red);

        // Only a text set after the outside write shows whether styling has ended, because it is
        // built afresh from the label's current state.
        label->setText("plain");
        const auto& attributes = label->attributedText()->attributes(0);
        // Kerning serves as the marker, since a plain label adds none while the style does.
        EXPECT_FALSE(attributes.contains(Key::kern())) << "the style's kerning is gone";
        // Once unstyled, the text takes its font and colour from the label's own properties.
        EXPECT_EQ(*attributes.find(Key::font())->font(), label->font());
        EXPECT_EQ(*attributes.find(Key::foregroundColor())->color(), label->textColor());

        // applyTextStyle styles it again, restyling what is shown.
        label->applyTextStyle(style, std::nullopt, std::nullopt);
        // Checked without another setText: applying the style rewrites the text already on show
        // and keeps its characters.
        EXPECT_TRUE(showsOnlyAttributes(*label, styleAttributes(style, std::nullopt, label->traitCollection())));
        EXPECT_EQ(label->text(), "plain");
    }
}

TEST(LumoLabelTests, RestylingDropsEveryOutsideAttribute) {
    auto label = UIKit::make<LumoLabel>();
    UIKit::NSMutableAttributedString mixed("Bold and a link");
    mixed.addAttribute(Key::font(), UIKit::UIFont::systemFont(17, UIKit::UIFont::Weight::bold()), {0, 4});
    // Index 11 is where "link" begins in the 15-character text, and index 0 covers "Bold". The
    // words between carry neither attribute, so the text has several runs.
    mixed.addAttribute(Key("NSLink"), std::string("https://example.com"), {11, 4});
    label->setAttributedText(mixed);
    // Makes sure the starting point really is mixed, without which the check after restyling would
    // prove little.
    ASSERT_FALSE(showsOnlyAttributes(*label, label->attributedText()->attributes(0)));

    const auto style = LumoTextStyle::body16();
    label->applyTextStyle(style, LumoColor::gray9(), std::nullopt);
    EXPECT_TRUE(showsOnlyAttributes(*label, styleAttributes(style, LumoColor::gray9(), label->traitCollection())));
    EXPECT_EQ(label->text(), "Bold and a link");
}

// The frame constructor gives no style, so setText leaves the text with the label's font and no
// kerning.
TEST(LumoLabelTests, ALabelMadePlainFollowsThePlatformLabel) {
    auto label = UIKit::make<LumoLabel>(CoreGraphics::CGRect{0, 0, 100, 20});
    label->setText("plain");
    EXPECT_FALSE(label->attributedText()->attributes(0).contains(Key::kern()));
    EXPECT_EQ(*label->attributedText()->attributes(0).find(Key::font())->font(), label->font());
}

TEST(LumoLabelTests, IllFormedAndLongTextsAreStyledWhole) {
    const auto style = LumoTextStyle::body14();
    // A lone high surrogate written as UTF-8 bytes (ill-formed), inside other text.
    const std::string unpaired = std::string("ab") + "\xED\xA0\x80" + "cd";
    std::string long_;
    // Mixes characters of one, two and four UTF-8 bytes, so the number of bytes differs from the
    // number of characters.
    for (int i = 0; i < 800; ++i) long_ += "Päella 🥘 ";
    for (const auto& text : {unpaired, long_}) {
        auto label = UIKit::make<LumoLabel>(style, std::nullopt, std::nullopt);
        label->setText(text);
        const auto expected = styleAttributes(style, std::nullopt, label->traitCollection());
        EXPECT_TRUE(showsOnlyAttributes(*label, expected));
        // Compares the two getters with each other and not with the input, so the test does not
        // demand that ill-formed bytes come back unchanged.
        EXPECT_EQ(label->text(), label->attributedText()->string());

        label->applyTextStyle(LumoTextStyle::title20Semibold(), std::nullopt, std::nullopt);
        EXPECT_TRUE(showsOnlyAttributes(*label, styleAttributes(LumoTextStyle::title20Semibold(), std::nullopt,
                                                                label->traitCollection())));
        // Even the ill-formed text must still be measurable after a second style has replaced the
        // first.
        const auto size = label->intrinsicContentSize();
        EXPECT_GT(size.width, 0);
        EXPECT_GT(size.height, 0);
    }
}

} // namespace
} // namespace LumoCore
