/*
 * Checks a title view that wraps a single label: its text attributes, its fading, the frame it
 * takes when it joins a superview, and the label's place inside it. The view is put into plain
 * views or a window instead of a real navigation bar, and the label is found through the view's
 * subviews. Label frames are read only after a layout pass, while the view's own frame is settled
 * as soon as it has been added.
 */
#include "TesselAppBase/Main/Navigation/NavigationBarTitleView.hpp"

#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using CoreGraphics::CGRect;
using TesselAppBase::NavigationBarTitleView;
using Key = UIKit::NSAttributedStringKey;

// Insists on exactly one subview and returns null otherwise, or when that subview is not a
// UILabel. A second subview therefore fails the tests instead of being passed over.
std::shared_ptr<UIKit::UILabel> titleLabelOf(const NavigationBarTitleView& view) {
    if (view.subviews().size() != 1) return nullptr;
    return std::dynamic_pointer_cast<UIKit::UILabel>(view.subviews()[0]);
}

using UIKit::Testing::ScopedTextSize;

TEST(NavigationBarTitleViewTest, ShowsTheTitleInTheBarStyleAtTheStandardSizeWhateverTheUsersTextSize) {
    const auto orange = UIKit::UIColor::make(0.9, 0.4, 0.1, 1);
    // The expected attributes are resolved for a fixed category, large, and not for the one in
    // force, so they stay the same through the loop.
    const auto standard = UIKit::UITraitCollection{.preferredContentSizeCategory = UIKit::UIContentSizeCategory::large};
    const auto expected = LumoCore::NSAttributedString::attributes(LumoCore::LumoTextStyle::title18Semibold(),
                                                                   std::nullopt, standard);
    const auto* expectedFont = expected.find(Key::font());
    ASSERT_NE(expectedFont, nullptr);
    ASSERT_NE(expectedFont->font(), nullptr);
    // Pins the reference itself to 18 points; otherwise two fonts scaled by the same amount would
    // still compare equal below.
    EXPECT_EQ((*expectedFont->font())->pointSize(), 18);

    for (const auto category : {UIKit::UIContentSizeCategory::extraSmall, UIKit::UIContentSizeCategory::large,
                                UIKit::UIContentSizeCategory::accessibilityExtraExtraExtraLarge}) {
        SCOPED_TRACE(static_cast<int>(category));
        // Has to come before the window and the view, so that the title is built with this text
        // size in force.
        ScopedTextSize textSize(category);
        auto window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
        auto view = UIKit::make<NavigationBarTitleView>("Weeknight dinners", orange);
        window->addSubview(view);

        auto label = titleLabelOf(*view);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->translatesAutoresizingMaskIntoConstraints());
        EXPECT_EQ(label->text(), "Weeknight dinners");
        const auto& text = label->attributedText();
        ASSERT_TRUE(text.has_value());
        UIKit::NSRange run;
        // Reads the attributes at index 0 and the range over which they hold. Once that range is
        // known to span the whole text, checking these attributes covers each character.
        const auto& attributes = text->attributes(0, &run);
        EXPECT_EQ(run.length, text->length()) << "one run over the whole title";
        const auto* font = attributes.find(Key::font());
        ASSERT_NE(font, nullptr);
        // Compares the fonts and not the references to them, since the label's font may be a
        // separate but equal object.
        EXPECT_TRUE(**font->font() == **expectedFont->font()) << (*font->font())->pointSize();
        const auto* kern = attributes.find(Key::kern());
        ASSERT_NE(kern, nullptr);
        EXPECT_EQ(kern->number(), -0.4);
        const auto* color = attributes.find(Key::foregroundColor());
        ASSERT_NE(color, nullptr);
        EXPECT_TRUE(UIKit::equal(*color->color(), orange));

        // What the fixed traits guard against: a style label left to the current traits grows.
        if (category == UIKit::UIContentSizeCategory::accessibilityExtraExtraExtraLarge) {
            auto following = UIKit::make<LumoCore::LumoLabel>(LumoCore::LumoTextStyle::title18Semibold(), std::nullopt,
                                                              std::nullopt);
            window->addSubview(following);
            following->setText("Weeknight dinners");
            EXPECT_GT(following->font()->pointSize(), 18);
        }
    }
}

TEST(NavigationBarTitleViewTest, ContentAlphaFadesTheTitleAndNotTheView) {
    auto view = UIKit::make<NavigationBarTitleView>("Title", UIKit::UIColor::black());
    EXPECT_DOUBLE_EQ(view->contentAlpha(), 1);

    view->setContentAlpha(0.3);
    // Compared as float because a layer's opacity is a float: 0.3 has no exact form there, so a
    // value read back can differ from the double. The value 1 above is exact and needs no such
    // care.
    EXPECT_FLOAT_EQ(static_cast<float>(view->contentAlpha()), 0.3F);
    EXPECT_FLOAT_EQ(static_cast<float>(titleLabelOf(*view)->alpha()), 0.3F);
    EXPECT_DOUBLE_EQ(view->alpha(), 1);

    // The two alphas have to stay independent in this direction too, so that whoever fades the
    // whole view does not disturb the title's own fade.
    view->setAlpha(0.5);
    EXPECT_FLOAT_EQ(static_cast<float>(view->contentAlpha()), 0.3F) << "the view's alpha leaves the content's alone";
}

TEST(NavigationBarTitleViewTest, OnlyAnExactlyZeroFrameTakesTheNewSuperviewsBounds) {
    struct Case {
        const char* name;
        CGRect before;
        CGRect superviewBounds;
        CGRect after;
    };
    // Exactly zero means the origin as well as the size. The last row has no area but starts at
    // 12, 8, so it counts as placed and is left alone.
    const Case cases[] = {
        {"zero frame adopts the bounds", CGRect::zero(), {0, 0, 240, 44}, {0, 0, 240, 44}},
        {"bounds with an origin", CGRect::zero(), {0, 20, 240, 44}, {0, 20, 240, 44}},
        {"a sized frame stays", {10, 4, 120, 30}, {0, 0, 240, 44}, {10, 4, 120, 30}},
        {"an empty frame off the origin stays", {12, 8, 0, 0}, {0, 0, 240, 44}, {12, 8, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto superview = UIKit::make<UIKit::UIView>(CGRect{0, 0, 240, 44});
        // Set separately because a view made from a frame starts with a bounds origin of zero. The
        // second row needs 0, 20 to show that the whole rectangle is taken, origin included.
        superview->setBounds(c.superviewBounds);
        auto view = UIKit::make<NavigationBarTitleView>("Title", UIKit::UIColor::black());
        // The frame has to be in place before addSubview, since joining a superview is the moment
        // at which it may be replaced.
        view->setFrame(c.before);
        superview->addSubview(view);
        EXPECT_EQ(view->frame(), c.after);
    }

    // Once sized, a move elsewhere keeps the first size; leaving with a zero frame stays zero.
    auto bar = UIKit::make<UIKit::UIView>(CGRect{0, 0, 320, 44});
    auto other = UIKit::make<UIKit::UIView>(CGRect{0, 0, 100, 100});
    auto view = UIKit::make<NavigationBarTitleView>("Title", UIKit::UIColor::black());
    bar->addSubview(view);
    // Moves the view straight from one superview to the other. Its frame is 320 by 44 by now and
    // no longer zero, so the bounds of 100 by 100 are not taken.
    other->addSubview(view);
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 320, 44}));
    // Puts the frame back to zero so that the removal meets the adopting condition with no
    // superview to take bounds from.
    view->setFrame(CGRect::zero());
    view->removeFromSuperview();
    EXPECT_EQ(view->frame(), CGRect::zero());
}

TEST(NavigationBarTitleViewTest, TheTitleSpansTheWidthAndIsCentredVertically) {
    auto window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto bar = UIKit::make<UIKit::UIView>(CGRect{0, 0, 240, 44});
    window->addSubview(bar);
    auto view = UIKit::make<NavigationBarTitleView>("A title long enough to need more room than it has",
                                                    UIKit::UIColor::black());
    // The view is made without a frame and takes the bar's 240 by 44 here, which is the box the
    // label is then laid out in.
    bar->addSubview(view);
    // The label is placed by constraints, so its frame means nothing until this pass has run.
    window->layoutIfNeeded();

    auto label = titleLabelOf(*view);
    const CGRect frame = label->frame();
    EXPECT_EQ(frame.origin.x, 0);
    EXPECT_EQ(frame.size.width, 240) << "leading and trailing pinned, however long the title";
    EXPECT_EQ(frame.size.height, label->intrinsicContentSize().height) << "the height is the text's own";
    // The label's middle has to fall on half of 44. A text 20 high, for instance, would start at
    // 12, and 12 + 10 gives 22.
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height / 2, 22);
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 240, 44})) << "the label does not size the view";
}

} // namespace
