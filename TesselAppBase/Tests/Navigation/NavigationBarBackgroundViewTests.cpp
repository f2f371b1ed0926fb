/*
 * Checks the background of a navigation bar, which is made of a default view and two gradient
 * layers, one for dimming and one for the gradient style. The style decides which part shows: some
 * properties change at once, while hiding the dimmer waits until the change ends on the main
 * queue. The tests reach the parts through the view's subviews and sublayers, then read their
 * opacity, frames and colours. They drain the main queue wherever the end of a change matters.
 */
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundView.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A missing colour never counts as the same, not even as another missing one, so a colour that was
// not set fails the positive checks.
bool same(const UIKit::CGColorRef& a, const UIKit::CGColorRef& b) { return a && b && UIKit::CGColor::equal(*a, *b); }

using Style = TesselAppBase::NavigationBarBackgroundView::Style;
using TesselAppBase::NavigationBarBackgroundView;

// The three parts of a background, as they show.
struct Parts {
    std::shared_ptr<UIKit::UIView> defaultView;
    std::shared_ptr<UIKit::CAGradientLayer> dimming;
    std::shared_ptr<UIKit::CAGradientLayer> gradient;
};

// Finds the parts by position, so it depends on the order in which the view adds them. at() throws
// if one is missing, which fails the test instead of reading past the end.
Parts partsOf(const NavigationBarBackgroundView& view) {
    Parts parts;
    parts.defaultView = view.subviews().at(0);
    std::vector<std::shared_ptr<UIKit::CAGradientLayer>> gradients;
    for (const auto& layer : view.layer().sublayers()) {
        // The cast passes over sublayers of other kinds, such as the layer that backs the default
        // view.
        if (auto gradient = std::dynamic_pointer_cast<UIKit::CAGradientLayer>(layer)) gradients.push_back(gradient);
    }
    // The dimming layer goes in first, the gradient above it.
    parts.dimming = gradients.at(0);
    parts.gradient = gradients.at(1);
    return parts;
}

TEST(NavigationBarBackgroundViewStyleTests, RawValuesAndTints) {
    ASSERT_EQ(Style::allCases().size(), 4u);
    // Raw values run from 0 to 3 and are also the positions in allCases(), so reordering the
    // styles breaks this check.
    for (int64_t raw = 0; raw < 4; ++raw) {
        const auto style = Style::fromRawValue(raw);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->rawValue(), raw);
        EXPECT_EQ(Style::allCases()[static_cast<size_t>(raw)], *style);
        // Only raw value 0, the opaque style, has the dark tint; the other three use the light
        // text colour.
        const auto expected = LumoCore::UIColor::lumo(raw == 0 ? LumoCore::LumoColor::gray9() : LumoCore::LumoColor::lightText());
        EXPECT_TRUE(UIKit::equal(style->tintColor(), expected)) << raw;
    }
    // One step past either end gives no style and is not clamped to the nearest one.
    EXPECT_FALSE(Style::fromRawValue(4));
    EXPECT_FALSE(Style::fromRawValue(-1));
    EXPECT_EQ(std::hash<Style>{}(Style::gradient), std::hash<Style>{}(*Style::fromRawValue(2)));
}

TEST(NavigationBarBackgroundViewTests, EachStyleShowsItsPart) {
    struct Case {
        Style style;
        double defaultAlpha;
        float gradientOpacity;
        bool dimmerHidden;
    };
    // At most one part shows per style, and clear shows none. The gradient appears at half
    // opacity, not in full.
    const Case cases[] = {
        {Style::opaque, 1, 0, true},
        {Style::clear, 0, 0, true},
        {Style::gradient, 0, 0.5F, true},
        {Style::statusBarDimmed, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style.rawValue());
        auto view = UIKit::make<NavigationBarBackgroundView>(c.style);
        // The dimmer is hidden only when a change ends, so its state is read after the queue has
        // run.
        Dispatch::MainQueue::drain();
        const Parts parts = partsOf(*view);
        EXPECT_EQ(view->style(), c.style);
        EXPECT_DOUBLE_EQ(parts.defaultView->alpha(), c.defaultAlpha);
        EXPECT_FLOAT_EQ(parts.gradient->opacity(), c.gradientOpacity);
        EXPECT_EQ(parts.dimming->isHidden(), c.dimmerHidden);
        EXPECT_EQ(view->frame(), CoreGraphics::CGRect::zero());
        EXPECT_FALSE(view->layer().masksToBounds()) << "the shadow shows below the bar";
        EXPECT_TRUE(UIKit::equal(view->backgroundColor(), UIKit::UIColor::clear()));
    }
}

TEST(NavigationBarBackgroundViewTests, AStyleChangeShowsTheDimmerAtOnceAndHidesItWhenTheChangeEnds) {
    auto view = UIKit::make<NavigationBarBackgroundView>(Style::opaque);
    Dispatch::MainQueue::drain();
    const Parts parts = partsOf(*view);
    // Created after the first style has settled, so it holds only the animations of the changes
    // made below.
    UIKit::Testing::AnimationLog animations;

    view->setStyle(Style::opaque);
    EXPECT_TRUE(animations.blocks().empty()) << "the same style does nothing";

    view->setStyle(Style::statusBarDimmed);
    ASSERT_EQ(animations.blocks().size(), 1u);
    // The change goes through an animation block even though it takes no time, which gives it an
    // end at which the dimmer can be hidden.
    EXPECT_EQ(animations.blocks()[0].duration, 0);
    EXPECT_FALSE(parts.dimming->isHidden());
    EXPECT_EQ(parts.defaultView->alpha(), 0);

    view->setStyle(Style::gradient);
    // Read before the queue is drained: the gradient already shows while the old dimmer is still
    // visible.
    EXPECT_FALSE(parts.dimming->isHidden()) << "hidden only when the change ends";
    EXPECT_FLOAT_EQ(parts.gradient->opacity(), 0.5F);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(parts.dimming->isHidden());

    // The dimmer follows the style current when an earlier change ends.
    view->setStyle(Style::clear);
    // Set before the change to clear has ended. When that earlier change ends, the style is
    // already statusBarDimmed, so hiding the dimmer for clear would be wrong.
    view->setStyle(Style::statusBarDimmed);
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(parts.dimming->isHidden());
}

TEST(NavigationBarBackgroundViewTests, LayersAreLaidOutAtTheTopAndRecolouredForDarkAppearance) {
    auto window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 320, 480});
    auto view = UIKit::make<NavigationBarBackgroundView>(Style::opaque);
    // Lets the frame set by hand on the next line hold, with no constraints to place the view.
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    view->setFrame({0, 0, 320, 91});
    window->addSubview(view);
    window->makeKeyAndVisible();
    view->layoutIfNeeded();
    const Parts parts = partsOf(*view);
    // The layers have heights of their own, 100 and 50, whatever the bar's height of 91 is. Only
    // the default view fills the bar exactly.
    EXPECT_EQ(parts.gradient->frame(), (CoreGraphics::CGRect{0, 0, 320, 100}));
    EXPECT_EQ(parts.dimming->frame(), (CoreGraphics::CGRect{0, 0, 320, 50}));
    EXPECT_EQ(parts.defaultView->frame(), (CoreGraphics::CGRect{0, 0, 320, 91}));
    // A reference to the live layer, so the shadow colour read after the appearance change is the
    // new one.
    const UIKit::CALayer& shadow = parts.defaultView->layer();
    EXPECT_FLOAT_EQ(shadow.shadowOpacity(), 0.04F);
    EXPECT_EQ(shadow.shadowOffset(), (CoreGraphics::CGSize{0, 4}));
    EXPECT_EQ(shadow.shadowRadius(), 4);
    ASSERT_TRUE(parts.dimming->locations());
    EXPECT_EQ(*parts.dimming->locations(), (std::vector<double>{0, 0.2, 0.6, 1.0}));

    // A copy taken before the appearance changes; it is compared with the dark colours afterwards.
    const auto lightColors = *parts.dimming->colors();
    ASSERT_EQ(lightColors.size(), 4u);
    EXPECT_TRUE(same(shadow.shadowColor(), UIKit::UIColor::black()->cgColor()));

    UIKit::UITraitCollection dark;
    dark.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark;
    // Set on the window, so the background has to pick up the change through the view tree.
    UIKit::Testing::setTraits(*window, dark);
    EXPECT_TRUE(same(shadow.shadowColor(), UIKit::UIColor::white()->cgColor()));
    const auto darkColors = *parts.dimming->colors();
    ASSERT_EQ(darkColors.size(), 4u);
    EXPECT_FALSE(same(darkColors[0], lightColors[0])) << "the fade takes the dark background";
    // Resolved for dark explicitly, so the expected colour does not depend on the appearance
    // current in the test.
    const auto expectedDark = LumoCore::UIColor::lumo(LumoCore::LumoColor::primaryBackground())->resolvedColor(dark);
    EXPECT_TRUE(same(darkColors[0], expectedDark->cgColor()));
    // Colours pair with the locations above: the third stop, at 0.6, keeps 0.3 of the background's
    // opacity, and the fourth, at 1.0, is fully transparent.
    EXPECT_TRUE(same(darkColors[2], expectedDark->withAlphaComponent(0.3)->cgColor()));
    EXPECT_TRUE(same(darkColors[3], expectedDark->withAlphaComponent(0)->cgColor()));
}

} // namespace
