/*
 * Pins down how text sizes follow the content size category. Each text style has its own table of
 * point sizes, and the scale factor is the size at a category divided by the size at large;
 * scaledValue and scaledFont multiply by it. Most tests hand the category over explicitly through
 * traits, while one changes the shared current trait collection and has to reset it afterwards.
 */
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace UIKit {
namespace {

using Category = UIContentSizeCategory;
using Style = UIFont::TextStyle;

// Sets only the category; everything else in the collection keeps its default.
UITraitCollection traits(Category category) {
    UITraitCollection collection;
    collection.preferredContentSizeCategory = category;
    return collection;
}

TEST(UIFontMetricsTests, sizeTableIsMonotonicPerStyleWithTheDefaultsAtLarge) {
    // The default sizes at large, which every curve is the identity at.
    const std::pair<Style, double> atLarge[] = {
        {Style::largeTitle, 34}, {Style::title1, 28},  {Style::title2, 22},   {Style::title3, 20},
        {Style::headline, 17},   {Style::subheadline, 15}, {Style::body, 17}, {Style::callout, 16},
        {Style::footnote, 13},   {Style::caption1, 12}, {Style::caption2, 11},
    };
    // A style added without an entry here fails the test instead of going unchecked.
    ASSERT_EQ(Style::allCases().size(), std::size(atLarge));
    for (auto [style, size] : atLarge) {
        SCOPED_TRACE(style.rawValue());
        EXPECT_DOUBLE_EQ(UIFontMetrics::pointSize(style, Category::large), size);
        // An unspecified category counts as large, so its factor is 1.
        EXPECT_DOUBLE_EQ(UIFontMetrics::pointSize(style, Category::unspecified), size);
        EXPECT_DOUBLE_EQ(UIFontMetrics(style).scaleFactor(Category::large), 1);

        double previous = 0;
        // This relies on allCases running from the smallest category to the largest. Equal
        // neighbours are allowed because a curve can be flat at its lower end: caption2 is 11 at
        // extraSmall and still 11 at large.
        for (Category::Case category : Category::allCases()) {
            const double pointSize = UIFontMetrics::pointSize(style, category);
            EXPECT_GE(pointSize, previous) << Category(category).rawValue();
            previous = pointSize;
        }
        // Every curve grows from the standard size to the largest accessibility size.
        EXPECT_GT(UIFontMetrics::pointSize(style, Category::accessibilityExtraExtraExtraLarge), size);
        EXPECT_LE(UIFontMetrics::pointSize(style, Category::extraSmall), size);
    }
}

TEST(UIFontMetricsTests, curvesDifferPerStyle) {
    // The same category scales each style by its own ratio: body 17 -> 53, caption2 11 -> 40,
    // title2 22 -> 56 at the largest accessibility size; at extraSmall caption2 keeps 11.
    const Category largest = Category::accessibilityExtraExtraExtraLarge;
    EXPECT_DOUBLE_EQ(UIFontMetrics(Style::body).scaleFactor(largest), 53.0 / 17.0);
    EXPECT_DOUBLE_EQ(UIFontMetrics(Style::caption2).scaleFactor(largest), 40.0 / 11.0);
    EXPECT_DOUBLE_EQ(UIFontMetrics(Style::title2).scaleFactor(largest), 56.0 / 22.0);
    EXPECT_DOUBLE_EQ(UIFontMetrics(Style::caption2).scaleFactor(Category::extraSmall), 1);
    // Callout goes from 16 to 20 points here, a factor of 1.25.
    EXPECT_DOUBLE_EQ(UIFontMetrics(Style::callout).scaleFactor(Category::extraExtraLarge), 20.0 / 16.0);

    // The set merges equal factors, so more than five must remain among the eleven styles; a
    // single ratio shared by all would leave one.
    std::set<double> factors;
    for (Style style : Style::allCases()) factors.insert(UIFontMetrics(style).scaleFactor(largest));
    EXPECT_GT(factors.size(), 5u);
}

TEST(UIFontMetricsTests, scaledValueIsUnroundedAndUnlimited) {
    const UIFontMetrics body(Style::body);
    EXPECT_DOUBLE_EQ(body.scaledValue(20, traits(Category::large)), 20);
    // 20 * 19 / 17 is about 22.35 and must not be rounded to a whole point. Likewise 1000 grows to
    // about 3117.6 without hitting an upper limit.
    EXPECT_DOUBLE_EQ(body.scaledValue(20, traits(Category::extraLarge)), 20.0 * 19 / 17);
    EXPECT_DOUBLE_EQ(body.scaledValue(20, traits(Category::accessibilityExtraExtraExtraLarge)), 20.0 * 53 / 17);
    EXPECT_DOUBLE_EQ(body.scaledValue(1000, traits(Category::accessibilityExtraExtraExtraLarge)), 1000.0 * 53 / 17);
    EXPECT_DOUBLE_EQ(body.scaledValue(20, traits(Category::unspecified)), 20);
    // The default metrics scale like body, which goes from 17 at large to 15 at small.
    EXPECT_DOUBLE_EQ(UIFontMetrics::default_().scaledValue(17, traits(Category::small)), 15);
}

TEST(UIFontMetricsTests, scaledFontKeepsTheFaceAtTheScaledSize) {
    auto font = UIFont::systemFont(14, UIFont::Weight::bold());
    auto scaled = UIFontMetrics(Style::callout).scaledFont(font, traits(Category::accessibilityMedium));
    // The ratio comes from callout, 16 to 26, but is applied to the font's own 14 points, giving
    // 22.75.
    EXPECT_DOUBLE_EQ(scaled->pointSize(), 14.0 * 26 / 16);
    EXPECT_EQ(scaled->fontName(), font->fontName());
    EXPECT_EQ(scaled->weight(), UIFont::Weight::bold());
    EXPECT_GT(scaled->lineHeight(), font->lineHeight());
    // A null font is passed through as null.
    EXPECT_EQ(UIFontMetrics(Style::body).scaledFont(nullptr), nullptr);
}

TEST(UIFontMetricsTests, withoutTraitsTheCurrentCollectionDecides) {
    const UIFontMetrics body(Style::body);
    EXPECT_DOUBLE_EQ(body.scaledValue(17), 17); // the device's default is large
    // The current collection outlives this test, so it must be reset before the end. The checks in
    // between are EXPECT, which carry on after a failure, so the reset is still reached.
    UITraitCollection::setCurrent(traits(Category::extraExtraExtraLarge));
    EXPECT_DOUBLE_EQ(body.scaledValue(17), 23);
    EXPECT_DOUBLE_EQ(body.scaledFont(UIFont::systemFont(17))->pointSize(), 23);
    UITraitCollection::resetCurrent();
    // The same metrics object now answers differently again: the current collection is read at
    // each call, not when the object is made.
    EXPECT_DOUBLE_EQ(body.scaledValue(17), 17);
}

TEST(UIFontTextStyleTests, rawValuesAreDistinctAndRoundTrip) {
    std::set<std::string_view> raws;
    for (Style style : Style::allCases()) {
        raws.insert(style.rawValue());
        EXPECT_EQ(Style::fromRawValue(style.rawValue()), style);
    }
    // Eleven distinct strings means no two styles share a raw value, which the way back through
    // fromRawValue depends on.
    EXPECT_EQ(raws.size(), 11u);
    EXPECT_EQ(Style(Style::body).rawValue(), "UICTFontTextStyleBody");
    EXPECT_FALSE(Style::fromRawValue("body").has_value());
}

} // namespace
} // namespace UIKit
