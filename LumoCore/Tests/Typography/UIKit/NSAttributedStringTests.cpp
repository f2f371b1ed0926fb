/*
 * Checks how a text style becomes string attributes and how base attributes are merged beneath
 * those a string already has. NSAttributedString::attributes builds font, colour and kern from a
 * style; makeNSAttributedString either puts that set on a plain string or fills the gaps of an
 * attributed one. The helper runs() splits a result into stretches that share attributes, so
 * ranges and contents can be checked together. The fixture holds the custom font preference
 * without bold text for every case.
 */
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LumoCore {
namespace {

using Key = UIKit::NSAttributedStringKey;
using UIKit::NSAttributedStringAttributes;
using UIKit::NSRange;

struct Run {
    NSRange range;
    NSAttributedStringAttributes attributes;
};

// Asks for the attributes at a location and the range they hold over, then jumps to the end of
// that range. An empty text gives no runs. Each range must reach past its location, or the loop
// would not advance.
std::vector<Run> runs(const UIKit::NSAttributedString& text) {
    std::vector<Run> result;
    for (std::int64_t location = 0; location < text.length();) {
        NSRange range;
        const auto& attributes = text.attributes(location, &range);
        result.push_back({range, attributes});
        location = range.upperBound();
    }
    return result;
}

class AttributedTextStylingTests : public testing::Test {
protected:
    // As a member it is in force before the test body starts, so the expected and the actual fonts
    // are built under the same settings.
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
};

TEST_F(AttributedTextStylingTests, AttributesOfAStyleAreFontColourAndKern) {
    const auto attributes = NSAttributedString::attributes(LumoTextStyle::body14(), std::nullopt, std::nullopt);
    ASSERT_EQ(attributes.size(), 3u);
    const auto* font = attributes.find(Key::font());
    const auto* color = attributes.find(Key::foregroundColor());
    const auto* kern = attributes.find(Key::kern());
    ASSERT_TRUE(font && font->font() && color && color->color() && kern);
    // One star is for the lookup's result and one for the font pointer, so fonts are compared by
    // value and not by address.
    EXPECT_EQ(**font->font(), *UIFont::lumoFont(LumoTextStyle::body14(), std::nullopt));
    EXPECT_TRUE(UIKit::equal(*color->color(), makeUIColor(LumoColor::primaryText())));
    EXPECT_EQ(kern->number(), -0.2);

    // A colour replaces only the colour; the traits only scale the font.
    const UIKit::UITraitCollection larger{.preferredContentSizeCategory = UIKit::UIContentSizeCategory::extraLarge};
    const auto tinted = NSAttributedString::attributes(LumoTextStyle::body14(), LumoColor::red(), larger);
    EXPECT_TRUE(UIKit::equal(*tinted.find(Key::foregroundColor())->color(), makeUIColor(LumoColor::red())));
    EXPECT_EQ(tinted.find(Key::kern())->number(), -0.2);
    EXPECT_EQ(**tinted.find(Key::font())->font(), *UIFont::lumoFont(LumoTextStyle::body14(), larger));
    // Rules out that both sides of the comparison above ignored the traits: the 14 point font must
    // really grow at extraLarge.
    EXPECT_GT((*tinted.find(Key::font())->font())->pointSize(), 14);
}

TEST_F(AttributedTextStylingTests, StyledStringCarriesTheAttributesThroughout) {
    const auto text = makeNSAttributedString("Pancakes", LumoTextStyle::context12(), std::nullopt, std::nullopt);
    EXPECT_EQ(text.string(), "Pancakes");
    const auto all = runs(text);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].range, (NSRange{0, 8}));
    EXPECT_EQ(all[0].attributes,
              NSAttributedString::attributes(LumoTextStyle::context12(), std::nullopt, std::nullopt));
    EXPECT_TRUE(
        UIKit::equal(*all[0].attributes.find(Key::foregroundColor())->color(), makeUIColor(LumoColor::gray6())));
}

TEST_F(AttributedTextStylingTests, BaseAttributesFillOnlyWhereTheTextHasNone) {
    const auto fontA = UIKit::UIFont::systemFont(20);
    const auto fontC = UIKit::UIFont::systemFont(9);
    const auto colorB = makeUIColor(LumoColor::blue());
    const Key other("custom");

    // Ranges are start and length. The font covers 0 to 4 and the custom key 2 to 6, so the edges
    // at 2, 4 and 6 cut the eight characters into four runs of two.
    UIKit::NSMutableAttributedString input("abcdefgh");
    input.addAttribute(Key::font(), fontC, {0, 4});
    input.addAttribute(other, std::string("kept"), {2, 4});
    const NSAttributedStringAttributes base{{Key::font(), fontA}, {Key::foregroundColor(), colorB}};

    const auto merged = makeNSAttributedString(input, base);
    EXPECT_EQ(merged.string(), "abcdefgh");
    const auto all = runs(merged);
    const NSAttributedStringAttributes first{{Key::font(), fontC}, {Key::foregroundColor(), colorB}};
    const NSAttributedStringAttributes second{
        {Key::font(), fontC}, {other, std::string("kept")}, {Key::foregroundColor(), colorB}};
    const NSAttributedStringAttributes third{
        {Key::font(), fontA}, {other, std::string("kept")}, {Key::foregroundColor(), colorB}};
    const NSAttributedStringAttributes fourth{{Key::font(), fontA}, {Key::foregroundColor(), colorB}};
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].range, (NSRange{0, 2}));
    EXPECT_EQ(all[0].attributes, first);
    EXPECT_EQ(all[1].range, (NSRange{2, 2}));
    EXPECT_EQ(all[1].attributes, second);
    EXPECT_EQ(all[2].range, (NSRange{4, 2}));
    EXPECT_EQ(all[2].attributes, third);
    EXPECT_EQ(all[3].range, (NSRange{6, 2}));
    EXPECT_EQ(all[3].attributes, fourth);
}

TEST_F(AttributedTextStylingTests, AnExistingValueWinsWhateverItIs) {
    const auto kept = UIKit::UIFont::systemFont(11);
    UIKit::NSMutableAttributedString input("abcd");
    // The first half already holds the base's own font object and the second half a different one;
    // neither may be replaced.
    input.addAttribute(Key::font(), kept, {0, 2});
    input.addAttribute(Key::font(), UIKit::UIFont::systemFont(30), {2, 2});
    const auto merged = makeNSAttributedString(input, {{Key::font(), kept}, {Key::kern(), 1.5}});
    EXPECT_EQ(merged.attributes(0).find(Key::font())->font()->get(), kept.get());
    EXPECT_EQ((*merged.attributes(3).find(Key::font())->font())->pointSize(), 30);
    // A key absent everywhere covers the whole text in one run.
    NSRange kernRange;
    // Stops after the first range, which must already span all four characters although the fonts
    // change at 2.
    merged.enumerateAttribute(Key::kern(), {0, 4}, {}, [&](const auto* value, NSRange range, bool& stop) {
        EXPECT_NE(value, nullptr);
        kernRange = range;
        stop = true;
    });
    EXPECT_EQ(kernRange, (NSRange{0, 4}));
}

TEST_F(AttributedTextStylingTests, EmptyInputsGiveCopies) {
    const NSAttributedStringAttributes base{{Key::kern(), 2.0}};
    const auto empty = makeNSAttributedString(UIKit::NSAttributedString(), base);
    EXPECT_EQ(empty.length(), 0);
    // With no characters there is nothing for the base to attach to, so the result equals a plain
    // empty string.
    EXPECT_EQ(empty, UIKit::NSAttributedString());

    const auto styled = makeNSAttributedString("Soup", LumoTextStyle::title18Semibold(), std::nullopt, std::nullopt);
    // An empty base has nothing to add, so the styled string comes back equal, attributes
    // included.
    EXPECT_EQ(makeNSAttributedString(styled, {}), styled);
}

} // namespace
} // namespace LumoCore
