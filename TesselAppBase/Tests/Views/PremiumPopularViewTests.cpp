/*
 * Checks a small badge that shows a fixed text beside a rank icon on a rounded, translucent white
 * ground. The Badge helper sets traits on a window, pins the badge by two edges and perhaps a
 * width, runs layout and looks the parts up in the view tree. Tests derive the expected frames
 * from the label's intrinsic size and the icon's side, mirrored for right-to-left layout and
 * squeezed for narrow widths. Traits and width are fixed at construction, so each variation gets a
 * new Badge. The looked-up parts are null if the tree has another shape, which is why complete()
 * is asserted first.
 */
#include "TesselAppBase/Main/Views/PremiumPopularView.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Components/LumoVectorView.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselResources/Main/R.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using TesselAppBase::PremiumPopularView;

// The constraint solver works in floating point: frames agree with sums of lengths only closely.
constexpr CGFloat tolerance = 1e-6;

// A badge pinned by its leading and top edges in a window, optionally held to a width, with its
// stack, label and icon found in the view tree as a person inspecting the screen would.
struct Badge {
    std::shared_ptr<UIKit::UIWindow> window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 375, 812});
    // Starts without a size, so whatever is measured later comes from the constraints and the
    // contents.
    std::shared_ptr<PremiumPopularView> badge = UIKit::make<PremiumPopularView>(CGRect::zero());
    std::shared_ptr<UIKit::UIStackView> stack;
    std::shared_ptr<LumoCore::LumoLabel> label;
    std::shared_ptr<LumoCore::LumoVectorView> icon;

    // Without arguments this gives the plain badge, with the window's own traits and its natural
    // width.
    explicit Badge(const UIKit::UITraitCollection& traits = {}, std::optional<CGFloat> width = std::nullopt) {
        // The given traits come last and so win over the window's own, while those they leave
        // unset keep the window's values. This happens before the badge joins the window, so its
        // first layout already uses them.
        window->setEnvironmentTraits(UIKit::UITraitCollection::traitsFrom({window->environmentTraits(), traits}));
        window->makeKeyAndVisible();
        window->addSubview(badge);
        // Keeps the zero frame from being turned into constraints that would hold the badge at no
        // size.
        badge->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Leading follows the layout direction: from right to left it is the right edge, and the
        // 20 points count from there. Width and height stay open, so the contents decide them.
        UIKit::NSLayoutConstraint::activate({badge->leadingAnchor()->constraintEqualTo(window->leadingAnchor(), 20),
                                             badge->topAnchor()->constraintEqualTo(window->topAnchor(), 100)});
        // A required constraint when given, so something inside the badge has to give way if it is
        // narrower than the contents need.
        if (width) badge->widthAnchor()->constraintEqualToConstant(*width)->setActive(true);
        window->layoutIfNeeded();

        if (badge->subviews().size() != 1) return;
        stack = std::dynamic_pointer_cast<UIKit::UIStackView>(badge->subviews()[0]);
        if (!stack || stack->arrangedSubviews().size() != 2) return;
        // The label comes before the icon in the stack for both directions; only the frames are
        // mirrored.
        label = std::dynamic_pointer_cast<LumoCore::LumoLabel>(stack->arrangedSubviews()[0]);
        icon = std::dynamic_pointer_cast<LumoCore::LumoVectorView>(stack->arrangedSubviews()[1]);
    }

    bool complete() const { return stack && label && icon; }
    // In the badge's coordinates.
    CGRect labelFrame() const { return label->convert(label->bounds(), badge); }
    CGRect iconFrame() const { return icon->convert(icon->bounds(), badge); }
};

// Sets the direction and nothing else, so merging it into the window's traits leaves the others as
// they were.
UIKit::UITraitCollection rightToLeft() {
    return UIKit::UITraitCollection{.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft};
}

TEST(PremiumPopularViewTest, TheCatalogueTextInTheBadgeStyleBesideTheRankIconOnARoundedTranslucentWhite) {
    Badge b;
    ASSERT_TRUE(b.complete());

    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    ASSERT_NE(b.badge->backgroundColor(), nullptr);
    // Fills the four variables and says whether it could, so its result is asserted before they
    // are read.
    ASSERT_TRUE(b.badge->backgroundColor()->getRed(red, green, blue, alpha));
    EXPECT_EQ((std::array{red, green, blue}), (std::array<CGFloat, 3>{1, 1, 1}));
    // 0.85 has no exact binary form, so a few last-bit steps of difference are allowed; the 1s
    // above are exact.
    EXPECT_DOUBLE_EQ(alpha, 0.85);
    EXPECT_EQ(b.badge->layer().cornerRadius(), 4);
    // Clipping makes the rounded corners cut the contents as well as the background.
    EXPECT_TRUE(b.badge->clipsToBounds());

    EXPECT_EQ(b.label->text(), TesselResources::R::string::localizable::search_results_popular_recipe_text());
    // The line before ties the text to the catalogue entry; this one fixes the wording, so a
    // changed entry is noticed too.
    EXPECT_EQ(b.label->text(), "Popular");
    EXPECT_EQ(b.label->numberOfLines(), 1);
    const auto& text = b.label->attributedText();
    ASSERT_TRUE(text.has_value());
    UIKit::NSRange run;
    const auto& shown = text->attributes(0, &run);
    // One run has to span all 7 characters of "Popular", or part of the text would have another
    // style.
    EXPECT_EQ(run.length, text->length());
    const auto expected = LumoCore::NSAttributedString::attributes(
        LumoCore::LumoTextStyle::title14Semibold(), LumoCore::LumoColor(LumoCore::LumoColor::StaticColor(0x4A4A4AFF)),
        b.label->traitCollection());
    EXPECT_TRUE(shown == expected) << "the 14-point semibold style in opaque #4A4A4A";

    EXPECT_NE(b.icon->image(), nullptr) << "the rank image of the catalogue";
    EXPECT_EQ(b.icon->targetContentSize(), (CoreGraphics::CGSize{24, 24}));
    // Required resistance means that the label, not the icon, shrinks when the badge is too
    // narrow.
    EXPECT_EQ(b.icon->contentCompressionResistancePriority(UIKit::UILayoutConstraintAxis::horizontal),
              UIKit::UILayoutPriority::required());
}

TEST(PremiumPopularViewTest, SixPointsBeforeTheTextAndTheIconAtTheTrailingEdgeInBothDirections) {
    struct Case {
        const char* name;
        UIKit::UITraitCollection traits;
        bool rightToLeft;
    };
    const Case cases[] = {{"left to right", {}, false}, {"right to left", rightToLeft(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Badge b(c.traits);
        ASSERT_TRUE(b.complete());
        // Measured and not written as a number, because it depends on the font. The label's own
        // wish is the yardstick for the frames below.
        const CGFloat textWidth = b.label->intrinsicContentSize().width;
        const CGFloat textHeight = b.label->intrinsicContentSize().height;
        ASSERT_GT(textWidth, 0);

        const CGRect badge = b.badge->frame();
        // With a text 50 points wide, the badge would be 6 + 50 + 24 = 80.
        EXPECT_NEAR(badge.size.width, 6 + textWidth + 24, tolerance) << "no spacing and no trailing margin";
        EXPECT_NEAR(badge.size.height, std::max<CGFloat>(textHeight, 24), tolerance) << "no vertical margins";
        // The solver's sums may differ from the bounds in the last bit.
        const CGRect stack = b.stack->frame();
        const CGRect bounds = b.badge->bounds();
        EXPECT_NEAR(stack.origin.x, bounds.origin.x, tolerance);
        EXPECT_NEAR(stack.origin.y, bounds.origin.y, tolerance);
        EXPECT_NEAR(stack.size.width, bounds.size.width, tolerance);
        EXPECT_NEAR(stack.size.height, bounds.size.height, tolerance);

        const CGRect label = b.labelFrame();
        const CGRect icon = b.iconFrame();
        EXPECT_NEAR(icon.size.width, 24, tolerance);
        // The icon's view fills the height of the badge, so a text taller than 24 stretches it
        // while its width stays 24.
        EXPECT_NEAR(icon.size.height, badge.size.height, tolerance);
        EXPECT_NEAR(label.size.width, textWidth, tolerance);
        if (!c.rightToLeft) {
            EXPECT_NEAR(label.origin.x, 6, tolerance);
            // The icon starts where the text ends: at 56 for a text of 50 points.
            EXPECT_NEAR(icon.origin.x, 6 + textWidth, tolerance);
        } else {
            // The mirror image: for a text of 50 points the icon takes 0 to 24, the text 24 to 74,
            // and 6 points remain up to the badge's right edge at 80.
            EXPECT_NEAR(icon.origin.x, 0, tolerance) << "the icon on the left";
            EXPECT_NEAR(label.origin.x, 24, tolerance);
            EXPECT_NEAR(badge.size.width - label.maxX(), 6, tolerance) << "the margin on the right of the text";
        }
    }
}

TEST(PremiumPopularViewTest, ANarrowBadgeTruncatesTheTextAndKeepsTheIcon) {
    // Measured on a badge without a width constraint. The temporary dies at the end of this
    // statement, and only the number is kept.
    const CGFloat natural = Badge().badge->frame().size.width;
    for (const auto& traits : {UIKit::UITraitCollection{}, rightToLeft()}) {
        // One point too narrow, clearly too narrow, and 38, which leaves just 8 points for the
        // text. The cast gives the list a single element type, without which it could not be
        // deduced.
        for (const CGFloat width : {natural - 1, natural - 20, CGFloat(6 + 24 + 8)}) {
            SCOPED_TRACE(width);
            Badge b(traits, width);
            ASSERT_TRUE(b.complete());
            EXPECT_NEAR(b.badge->frame().size.width, width, tolerance);
            EXPECT_NEAR(b.iconFrame().size.width, 24, tolerance) << "the icon never gives way";
            // The text gets what the 6-point margin and the icon leave over, so the whole loss of
            // width falls on it.
            EXPECT_NEAR(b.labelFrame().size.width, width - 6 - 24, tolerance);
            // Confirms that the case really is a squeeze: the label has less room than its text
            // asks for.
            EXPECT_LT(b.labelFrame().size.width, b.label->intrinsicContentSize().width) << "the text is cut";
        }
    }
}

TEST(PremiumPopularViewTest, TheIconFollowsTheTextSizeAndTheBadgeIsAsTallAsItsTallerPart) {
    for (const auto category : {UIKit::UIContentSizeCategory::extraSmall, UIKit::UIContentSizeCategory::large,
                                UIKit::UIContentSizeCategory::accessibilityExtraLarge}) {
        SCOPED_TRACE(static_cast<int>(category));
        const UIKit::UITraitCollection traits{.preferredContentSizeCategory = category};
        Badge b(traits);
        ASSERT_TRUE(b.complete());
        // The expected side is 24 scaled by the body style's metrics for the same traits, so it
        // follows each category without a table of numbers.
        const CGFloat side = UIKit::UIFontMetrics(UIKit::UIFont::TextStyle::body).scaledValue(24, traits);
        // Large is the default text size, at which the metrics leave a value as it is. This ties
        // the computed side to a known number, so the comparison does not rest on the metrics
        // alone.
        if (category == UIKit::UIContentSizeCategory::large) {
            EXPECT_EQ(side, 24);
        }
        EXPECT_NEAR(b.iconFrame().size.width, side, tolerance);
        // There are no vertical margins, so the taller part decides: a side of 40 beside a text 34
        // high would give 40.
        EXPECT_NEAR(b.badge->frame().size.height, std::max(b.label->intrinsicContentSize().height, side), tolerance);
    }
}

} // namespace
