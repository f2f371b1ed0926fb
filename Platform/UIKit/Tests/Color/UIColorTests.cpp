/*
 * Checks how colours are compared, resolved and taken apart, for fixed, dynamic and pattern
 * colours. A dynamic colour holds a provider that picks a colour from a trait collection. Tests
 * either pass traits to resolvedColor or let the thread's current traits decide when components
 * are read. Most expectations go through components(), which turns a colour into four comparable
 * numbers, while pointer comparisons check where the very same object must come back.
 */
#include "Platform/UIKit/Color/UIColor.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

using UIKit::UIAccessibilityContrast;
using UIKit::UIColor;
using UIKit::UIColorRef;
using UIKit::UITraitCollection;
using UIKit::UIUserInterfaceStyle;

// The -1 defaults mark fields that were not written, which the pattern test relies on. The
// defaulted comparison is exact, with no tolerance for rounding.
struct RGBA {
    double r = -1, g = -1, b = -1, a = -1;
    friend bool operator==(const RGBA&, const RGBA&) = default;
};

// Empty when getRed reports that the colour has no components. A dynamic colour is read through
// the calling thread's current traits, so the result can differ between two calls on the same
// colour.
std::optional<RGBA> components(const UIColorRef& color) {
    RGBA c;
    if (!color->getRed(c.r, c.g, c.b, c.a)) return std::nullopt;
    return c;
}

// Four variants picked the way the design system's tokens pick them.
UIColorRef fourVariantColor(std::optional<std::string> token = std::nullopt) {
    return UIColor::dynamic(
        [](const UITraitCollection& traits) {
            // Both tests look for one value, so unspecified falls to the other side: no style
            // counts as light, and no contrast counts as normal.
            const bool dark = traits.userInterfaceStyle == UIUserInterfaceStyle::dark;
            const bool high = traits.accessibilityContrast == UIAccessibilityContrast::high;
            if (dark) return high ? UIColor::make(0, 0, 1, 1) : UIColor::make(0, 0, 0.5, 1);
            return high ? UIColor::make(1, 0, 0, 1) : UIColor::make(0.5, 0, 0, 1);
        },
        std::move(token));
}

TEST(UIColorTests, StaticColoursCompareTheirComponents) {
    EXPECT_TRUE(UIKit::equal(UIColor::make(1, 0.6, 0.2, 1), UIColor::make(1, 0.6, 0.2, 1)));
    // One component differs per line, alpha here and blue in the next, so a comparison that
    // skipped either would be caught.
    EXPECT_FALSE(UIKit::equal(UIColor::make(1, 0.6, 0.2, 1), UIColor::make(1, 0.6, 0.2, 0.5)));
    EXPECT_FALSE(UIKit::equal(UIColor::make(1, 0.6, 0.2, 1), UIColor::make(1, 0.6, 0.3, 1)));
    // A grey is the same colour however it was made.
    EXPECT_TRUE(UIKit::equal(UIColor::white(0.5, 1), UIColor::make(0.5, 0.5, 0.5, 1)));
    EXPECT_TRUE(*UIColor::white(0, 0) == *UIColor::clear());
    EXPECT_TRUE(*UIColor::white(1, 1) == *UIColor::white());
    EXPECT_TRUE(*UIColor::make(0, 0, 0, 1) == *UIColor::black());
    // Bytes over 255, never over 256.
    EXPECT_EQ(components(UIColor::make(128 / 255.0, 0, 0, 1))->r, 128 / 255.0);

    // The free function accepts null references: two nulls are equal, and a null differs from a
    // colour, even the clear one.
    EXPECT_TRUE(UIKit::equal(nullptr, nullptr));
    EXPECT_FALSE(UIKit::equal(UIColor::clear(), nullptr));
}

TEST(UIColorTests, SharedConstantsAreOneObjectEach) {
    // Compares addresses, so an equal but newly made colour would fail.
    EXPECT_EQ(UIColor::clear().get(), UIColor::clear().get());
    EXPECT_EQ(UIColor::black().get(), UIColor::black().get());
    EXPECT_EQ(UIColor::white().get(), UIColor::white().get());
    EXPECT_EQ(components(UIColor::clear()), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(components(UIColor::black()), (RGBA{0, 0, 0, 1}));
    EXPECT_EQ(components(UIColor::white()), (RGBA{1, 1, 1, 1}));
}

TEST(UIColorTests, AlphaIsClampedAndComponentsAreNot) {
    // An alpha of 2 comes back as 1, while the red of 1.2 and the green of -0.1 pass through
    // unchanged. The lines below cover the lower end, -1 to 0, and the same clamp in
    // withAlphaComponent, 7 to 1.
    EXPECT_EQ(components(UIColor::make(1.2, -0.1, 0.5, 2)), (RGBA{1.2, -0.1, 0.5, 1}));
    EXPECT_EQ(components(UIColor::make(0, 0, 0, -1))->a, 0);
    EXPECT_EQ(components(UIColor::make(0.1, 0.2, 0.3, 1)->withAlphaComponent(0.25)), (RGBA{0.1, 0.2, 0.3, 0.25}));
    EXPECT_EQ(components(UIColor::black()->withAlphaComponent(7))->a, 1);
}

TEST(UIColorTests, DynamicColourResolvesPerStyleAndContrast) {
    const UIColorRef color = fourVariantColor();
    EXPECT_TRUE(color->isDynamic());

    // The four results all differ, so a wrong pick cannot pass for the right one.
    const RGBA regularLight{0.5, 0, 0, 1}, highLight{1, 0, 0, 1}, regularDark{0, 0, 0.5, 1}, highDark{0, 0, 1, 1};
    struct Case {
        UIUserInterfaceStyle style;
        UIAccessibilityContrast contrast;
        RGBA expected;
    };
    // Crosses three styles with three contrasts. The rows with an unspecified value expect the
    // same colour as light or normal would give.
    const Case cases[] = {
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::normal, regularLight},
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::high, highLight},
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::unspecified, regularLight},
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::normal, regularDark},
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::high, highDark},
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::unspecified, regularDark},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::normal, regularLight},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::high, highLight},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::unspecified, regularLight},
    };
    for (const Case& c : cases) {
        const UIColorRef resolved =
            color->resolvedColor({.userInterfaceStyle = c.style, .accessibilityContrast = c.contrast});
        SCOPED_TRACE(testing::Message() << "style " << int(c.style) << ", contrast " << int(c.contrast));
        // Matters for the next line: components() would resolve a colour that was still dynamic
        // again, with the thread's traits instead of the case's.
        EXPECT_FALSE(resolved->isDynamic());
        EXPECT_EQ(components(resolved), c.expected);
    }
}

TEST(UIColorTests, ProviderSeesTheWholeTraitCollection) {
    std::optional<UITraitCollection> seen;
    const UIColorRef color = UIColor::dynamic([&](const UITraitCollection& traits) {
        seen = traits;
        return UIColor::black();
    });
    // Neither value has to do with style or contrast, so finding both in the provider shows that
    // the collection is handed over whole.
    const UITraitCollection traits{.preferredContentSizeCategory = UIKit::UIContentSizeCategory::extraLarge,
                                   .displayScale = 2};
    // The provider returns the shared black, and resolving passes that object on without a copy.
    EXPECT_EQ(color->resolvedColor(traits).get(), UIColor::black().get());
    EXPECT_EQ(seen, traits);
}

TEST(UIColorTests, FixedColourResolvesToItself) {
    const UIColorRef color = UIColor::make(0.1, 0.2, 0.3, 1);
    // The same object, not an equal one: there is nothing to resolve, whatever the traits.
    EXPECT_EQ(color->resolvedColor({.userInterfaceStyle = UIUserInterfaceStyle::dark}).get(), color.get());
}

TEST(UIColorTests, DynamicColourHandedBackByAProviderIsResolvedToo) {
    const UIColorRef inner = fourVariantColor();
    // Inner is captured by value, so the provider keeps it alive. Resolving outer yields inner,
    // which is then resolved with the same traits: dark without a contrast gives a blue of 0.5.
    const UIColorRef outer = UIColor::dynamic([inner](const UITraitCollection&) { return inner; });
    EXPECT_EQ(components(outer->resolvedColor({.userInterfaceStyle = UIUserInterfaceStyle::dark})),
              (RGBA{0, 0, 0.5, 1}));
}

TEST(UIColorTests, DynamicEqualityGoesByTokenElseIdentity) {
    const UIColorRef a = fourVariantColor("gray9");
    const UIColorRef b = fourVariantColor("gray9");
    const UIColorRef c = fourVariantColor("gray3");
    const UIColorRef untokened = fourVariantColor();
    // Runs the same provider code as untokened, but without a token only the object itself can
    // match.
    const UIColorRef untokenedTwin = fourVariantColor();

    // Two separate objects with separate providers: the token alone makes them equal.
    EXPECT_TRUE(UIKit::equal(a, b));
    EXPECT_FALSE(UIKit::equal(a, c));
    EXPECT_TRUE(UIKit::equal(untokened, untokened));
    EXPECT_FALSE(UIKit::equal(untokened, untokenedTwin));
    EXPECT_FALSE(UIKit::equal(untokened, a));
    // Never equal to a fixed colour, not even to the one it resolves to everywhere.
    const UIColorRef alwaysBlack = UIColor::dynamic([](const UITraitCollection&) { return UIColor::black(); }, "black");
    // Asked both ways round, since the dynamic colour may be on either side of the comparison.
    EXPECT_FALSE(UIKit::equal(alwaysBlack, UIColor::black()));
    EXPECT_FALSE(UIKit::equal(UIColor::black(), alwaysBlack));
}

TEST(UIColorTests, DynamicColourWithAlphaStaysDynamic) {
    const UIColorRef base = fourVariantColor("tan");
    // The alpha is applied to whichever variant is picked later: dark with high contrast gives 0,
    // 0, 1, 1, which becomes 0, 0, 1, 0.5.
    const UIColorRef translucent = base->withAlphaComponent(0.5);
    ASSERT_TRUE(translucent->isDynamic());
    EXPECT_EQ(components(translucent->resolvedColor({.userInterfaceStyle = UIUserInterfaceStyle::dark,
                                                      .accessibilityContrast = UIAccessibilityContrast::high})),
              (RGBA{0, 0, 1, 0.5}));
    // The same token at the same alpha is the same colour; not the base colour.
    EXPECT_TRUE(UIKit::equal(translucent, base->withAlphaComponent(0.5)));
    EXPECT_FALSE(UIKit::equal(translucent, base));
    EXPECT_FALSE(UIKit::equal(translucent, base->withAlphaComponent(0.25)));
}

TEST(UIColorTests, ComponentsOfADynamicColourFollowTheCurrentTraitsOfTheThread) {
    const UIColorRef color = fourVariantColor();
    EXPECT_EQ(components(color), (RGBA{0.5, 0, 0, 1})); // the device's light appearance

    // Holds for this thread until resetCurrent. The colour is not touched, yet its components
    // change with the next read.
    UITraitCollection::setCurrent({.userInterfaceStyle = UIUserInterfaceStyle::dark});
    EXPECT_EQ(components(color), (RGBA{0, 0, 0.5, 1}));
    // The CGColor of a dynamic colour is made from the current traits as well.
    EXPECT_EQ(*color->cgColor()->components(), (std::array<double, 4>{0, 0, 0.5, 1}));
    // Another thread keeps its own current traits.
    std::optional<RGBA> elsewhere;
    // The join comes before the read of elsewhere, so the other thread has finished writing it.
    std::thread([&] { elsewhere = components(color); }).join();
    EXPECT_EQ(elsewhere, (RGBA{0.5, 0, 0, 1}));
    // Without this the dark style would stay current on the thread and reach tests that run after
    // this one.
    UITraitCollection::resetCurrent();
    EXPECT_EQ(components(color), (RGBA{0.5, 0, 0, 1}));
}

TEST(UIColorTests, PatternColourHasNoComponents) {
    const UIColorRef pattern = UIColor::pattern(nullptr);
    RGBA untouched;
    // A failed getRed leaves its arguments alone, so all four fields still hold -1 on the next
    // line.
    EXPECT_FALSE(pattern->getRed(untouched.r, untouched.g, untouched.b, untouched.a));
    EXPECT_EQ(untouched, RGBA{});
    EXPECT_TRUE(pattern->isPattern());
    EXPECT_TRUE(pattern->cgColor()->isPattern());
    EXPECT_FALSE(pattern->cgColor()->components().has_value());
    // A pattern has no components but does have an alpha, which can be replaced like that of other
    // colours.
    EXPECT_EQ(pattern->withAlphaComponent(0.5)->cgColor()->alpha(), 0.5);
    EXPECT_FALSE(UIKit::equal(pattern, UIColor::clear()));
}

TEST(UIColorTests, CGColorIsOneObjectPerFixedColour) {
    const UIColorRef color = UIColor::make(0.25, 0.5, 0.75, 1);
    const UIKit::CGColorRef first = color->cgColor();
    // Asking twice gives the same pointer, so callers may compare a fixed colour's CGColor by
    // identity.
    EXPECT_EQ(first.get(), color->cgColor().get());
    EXPECT_EQ(*first->components(), (std::array<double, 4>{0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(first->alpha(), 1);
    // It keeps its colour alive.
    const UIKit::CGColorRef detached = UIColor::make(1, 0, 0, 1)->cgColor();
    // The only UIColor reference in the test was a temporary that ended with the statement above,
    // so the components are read through the CGColor alone.
    EXPECT_EQ((*detached->components())[0], 1);

    // Another object with the same colour: equal, not identical.
    const UIKit::CGColorRef twin = UIKit::CGColor::make(0.25, 0.5, 0.75, 1);
    EXPECT_NE(twin.get(), first.get());
    EXPECT_TRUE(UIKit::CGColor::equal(*twin, *first));
    EXPECT_FALSE(UIKit::CGColor::equal(*twin, *UIKit::CGColor::make(0.25, 0.5, 0.75, 0.5)));
}

TEST(UIColorTests, ProviderWithoutAColourIsAProgrammingError) {
    // Collects the assertion messages for the comparison at the end, so it has to be in place
    // before the first faulty provider runs.
    Base::Testing::AssertionRecorder recorder;
    const UIColorRef color = UIColor::dynamic([](const UITraitCollection&) { return UIColorRef(); });
    EXPECT_EQ(color->resolvedColor({}).get(), UIColor::clear().get());

    // A weak pointer, because a provider with a strong one would make the colour own itself and it
    // would never be freed. It is filled after the colour is made, which is early enough: the
    // provider needs it when the colour is resolved.
    std::weak_ptr<const UIColor> loop;
    const UIColorRef looping = UIColor::dynamic([&loop](const UITraitCollection&) { return loop.lock(); });
    loop = looping;
    // Each round gets the same dynamic colour back, so resolving has to give up at some point. It
    // then falls back to clear, as it does for a missing colour.
    EXPECT_EQ(looping->resolvedColor({}).get(), UIColor::clear().get());
    EXPECT_EQ(recorder.messages(), (std::vector<std::string>{"A dynamic colour's provider handed back no colour",
                                                             "A dynamic colour's provider keeps handing back dynamic colours"}));
}

} // namespace
