/*
 * Checks how a font request turns into a face, a size and metrics, and when two fonts count as
 * equal. A descriptor names a family and weight; the nearest face of that family is chosen, or one
 * of the system family DejaVu Sans if no file provides it, while the font keeps the request
 * itself. Tests that need real Noto Sans faces hold a NotoSansRegistration, which must be created
 * before the first such font.
 */
#include "Platform/UIKit/Tests/Fonts/NotoSansRegistration.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UIKit {
namespace {

using Tests::NotoSansRegistration;

// Finds the face by family name and weight, so the caller needs a live NotoSansRegistration;
// otherwise the request may end up at the system font.
UIFontRef notoSans(CoreGraphics::CGFloat size, UIFont::Weight weight = UIFont::Weight::regular()) {
    return UIFont::make(UIFontDescriptor({.family = "Noto Sans", .traits = UIFontDescriptorTraits{.weight = weight}}),
                        size);
}

TEST(UIFontTests, bothFamiliesLoadWithTheirOwnHeaderMetrics) {
    // Declared before the fonts, so it is destroyed after them and the faces stay registered while
    // the fonts are in use.
    NotoSansRegistration noto;
    // The fonts' horizontal headers: DejaVu Sans 1901 / -483 on 2048 units, Noto Sans 1069 / -293
    // on 1000, neither with a line gap.
    struct Case {
        UIFontRef font;
        std::string family;
        std::string fontName;
        double ascender, descender, unitsPerEm;
    };
    const std::vector<Case> cases = {
        {UIFont::systemFont(20), "DejaVu Sans", "DejaVuSans", 1901, -483, 2048},
        {notoSans(20), "Noto Sans", "NotoSans-Regular", 1069, -293, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(c.font->familyName(), c.family);
        EXPECT_EQ(c.font->fontName(), c.fontName);
        EXPECT_DOUBLE_EQ(c.font->pointSize(), 20);
        // Font units become points by size / unitsPerEm: 1901 * 20 / 2048 is about 18.56, and 1069
        // * 20 / 1000 = 21.38.
        EXPECT_DOUBLE_EQ(c.font->ascender(), c.ascender * 20 / c.unitsPerEm);
        EXPECT_DOUBLE_EQ(c.font->descender(), c.descender * 20 / c.unitsPerEm);
        EXPECT_DOUBLE_EQ(c.font->leading(), 0);
        // The descender is negative, so subtracting it adds the depth: for Noto Sans 21.38 + 5.86
        // = 27.24.
        EXPECT_DOUBLE_EQ(c.font->lineHeight(), c.font->ascender() - c.font->descender());
    }
    EXPECT_EQ(UIFont::systemFontFamilyName(), "DejaVu Sans");
}

TEST(UIFontTests, lineHeightGrowsInProportionToThePointSize) {
    NotoSansRegistration noto;
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one list.
    for (auto make : {+[](double size) { return UIFont::systemFont(size); },
                      +[](double size) { return notoSans(size); }}) {
        const double perPoint = make(1)->lineHeight();
        double previous = 0;
        for (double size : {8.0, 11.0, 14.0, 17.0, 23.5, 53.0}) {
            const double lineHeight = make(size)->lineHeight();
            EXPECT_GT(lineHeight, previous) << size;
            // The tiny tolerance only absorbs floating-point error. A line height rounded to whole
            // points would fail, most plainly at 23.5.
            EXPECT_NEAR(lineHeight, perPoint * size, 1e-9) << size;
            previous = lineHeight;
        }
    }
}

TEST(UIFontTests, weightChoosesTheNearestFaceOfTheFamily) {
    NotoSansRegistration noto;
    using W = UIFont::Weight;
    struct Case {
        W weight;
        std::string system; // DejaVu Sans has ExtraLight, Book and Bold
        std::string noto;   // Noto Sans as registered: Regular, Medium, SemiBold, Bold
    };
    // A family without a face for the weight uses its closest one: Noto Sans has nothing lighter
    // than Regular, so ultraLight gets that. Weights between the named ones work the same way: 0.1
    // is still nearer to regular, 0.25 nearer to medium.
    const std::vector<Case> cases = {
        {W::ultraLight(), "DejaVuSans-ExtraLight", "NotoSans-Regular"},
        {W::thin(), "DejaVuSans-ExtraLight", "NotoSans-Regular"},
        {W::light(), "DejaVuSans-ExtraLight", "NotoSans-Regular"},
        {W::regular(), "DejaVuSans", "NotoSans-Regular"},
        {W::medium(), "DejaVuSans", "NotoSans-Medium"},
        {W::semibold(), "DejaVuSans-Bold", "NotoSans-SemiBold"},
        {W::bold(), "DejaVuSans-Bold", "NotoSans-Bold"},
        {W::black(), "DejaVuSans-Bold", "NotoSans-Bold"},
        {W{0.1}, "DejaVuSans", "NotoSans-Regular"},
        {W{0.25}, "DejaVuSans", "NotoSans-Medium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight.rawValue);
        auto system = UIFont::systemFont(14, c.weight);
        EXPECT_EQ(system->fontName(), c.system);
        auto custom = notoSans(14, c.weight);
        EXPECT_EQ(custom->fontName(), c.noto);
        // The font reports the weight it was asked for, whichever face serves it.
        EXPECT_EQ(custom->weight(), c.weight);
    }
}

TEST(UIFontTests, descriptorSizeAppliesWhenTheSizeIsZero) {
    // A positive size argument wins over the descriptor's size. Zero or a negative value falls
    // back to the descriptor, and if that has no size either, to 12 points.
    const UIFontDescriptor sized({.family = "DejaVu Sans", .size = 20});
    EXPECT_DOUBLE_EQ(UIFont::make(sized, 0)->pointSize(), 20);
    EXPECT_DOUBLE_EQ(UIFont::make(sized, 15)->pointSize(), 15);
    // The font's descriptor reports the size in effect, 15, not the 20 it was made from.
    EXPECT_DOUBLE_EQ(UIFont::make(sized, 15)->fontDescriptor().pointSize(), 15);
    EXPECT_DOUBLE_EQ(UIFont::make(UIFontDescriptor({.family = "DejaVu Sans"}), 0)->pointSize(), 12);
    EXPECT_DOUBLE_EQ(UIFont::make(sized, -3)->pointSize(), 20);
}

TEST(UIFontTests, keepsTheDescriptorItWasMadeFrom) {
    // Only the stored request matters here, not the face behind it, so no registration is needed.
    // The empty cascade list is deliberate: it must come back as present but empty, which differs
    // from not being set.
    const UIFontDescriptor descriptor({.family = "Noto Sans",
                                       .size = 14,
                                       .traits = UIFontDescriptorTraits{.weight = UIFont::Weight::medium()},
                                       .cascadeList = std::vector<UIFontDescriptor>{}});
    // Passing 0 keeps the descriptor's own 14, so the whole descriptor can compare equal below.
    auto font = UIFont::make(descriptor, 0);
    const auto& attributes = font->fontDescriptor().fontAttributes();
    EXPECT_EQ(attributes.family, "Noto Sans");
    EXPECT_EQ(attributes.size, 14);
    ASSERT_TRUE(attributes.traits.has_value());
    EXPECT_EQ(attributes.traits->weight, UIFont::Weight::medium());
    ASSERT_TRUE(attributes.cascadeList.has_value());
    EXPECT_TRUE(attributes.cascadeList->empty());
    EXPECT_EQ(font->fontDescriptor(), descriptor);
}

TEST(UIFontTests, familyThatNoFileProvidesResolvesToTheSystemFont) {
    auto font = UIFont::make(UIFontDescriptor({.family = "No Such Family",
                                               .traits = UIFontDescriptorTraits{.weight = UIFont::Weight::bold()}}),
                             14);
    EXPECT_EQ(font->familyName(), "DejaVu Sans");
    // The fallback still honours the requested weight, and the descriptor goes on naming the
    // family that was asked for.
    EXPECT_EQ(font->fontName(), "DejaVuSans-Bold");
    EXPECT_EQ(font->fontDescriptor().fontAttributes().family, "No Such Family");
}

TEST(UIFontTests, familyNamesIgnoreLetterCase) {
    NotoSansRegistration noto;
    // The request may be in any case, but the font reports the name as the file spells it.
    EXPECT_EQ(UIFont::make(UIFontDescriptor({.family = "noto sans"}), 12)->familyName(), "Noto Sans");
}

TEST(UIFontTests, withSizeKeepsFaceAndChangesOnlyTheSize) {
    auto font = UIFont::systemFont(14, UIFont::Weight::bold());
    auto larger = font->withSize(28);
    EXPECT_DOUBLE_EQ(larger->pointSize(), 28);
    EXPECT_EQ(larger->fontName(), "DejaVuSans-Bold");
    EXPECT_EQ(larger->weight(), UIFont::Weight::bold());
    // Line height is proportional to size, so doubling 14 to 28 doubles it. The original font must
    // stay at 14.
    EXPECT_DOUBLE_EQ(larger->lineHeight(), 2 * font->lineHeight());
    EXPECT_DOUBLE_EQ(font->pointSize(), 14);
}

TEST(UIFontTests, equalWhenDescriptorSizeAndFaceAreEqual) {
    // The references are dereferenced to compare the fonts by value.
    EXPECT_EQ(*UIFont::systemFont(14), *UIFont::systemFont(14));
    // Reaching 14 by way of withSize must leave no trace of the earlier 20 in the descriptor.
    EXPECT_EQ(*UIFont::systemFont(14), *UIFont::systemFont(20)->withSize(14));
    EXPECT_NE(*UIFont::systemFont(14), *UIFont::systemFont(15));
    EXPECT_NE(*UIFont::systemFont(14), *UIFont::systemFont(14, UIFont::Weight::bold()));
    // Same face, but asked for differently.
    EXPECT_NE(*UIFont::systemFont(14), *UIFont::make(UIFontDescriptor({.family = "No Such Family"}), 14));
}

TEST(UIFontWeightTests, weightClassIsTheNearestNamedWeight) {
    using W = UIFont::Weight;
    // Besides the named weights, this pins the borders between them: 0.11 still rounds to regular
    // and 0.12 to medium, while 0.27 is already semibold. The extremes -1 and 1 land on the end
    // classes 100 and 900.
    const std::vector<std::pair<W, int>> cases = {
        {W::ultraLight(), 100}, {W::thin(), 200}, {W::light(), 300}, {W::regular(), 400},  {W::medium(), 500},
        {W::semibold(), 600},   {W::bold(), 700}, {W::heavy(), 800}, {W::black(), 900},    {W{-1}, 100},
        {W{1}, 900},            {W{0.12}, 500},   {W{0.11}, 400},    {W{0.27}, 600}};
    for (auto [weight, weightClass] : cases) EXPECT_EQ(weight.weightClass(), weightClass) << weight.rawValue;
    EXPECT_LT(W::regular(), W::medium());
}

} // namespace
} // namespace UIKit
