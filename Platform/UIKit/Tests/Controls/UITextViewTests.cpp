/*
 * Checks how UITextView turns its text, insets and line padding into a size. The expected value is
 * the text's own bounding box plus those margins, rounded up to pixels. A scrolling view reports
 * no intrinsic size, while a view with scrolling off reports what sizeThatFits gives for its
 * current width. Unusable widths, insets and paddings must still lead to finite sizes.
 */
#include "Platform/UIKit/Controls/UITextView.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace UIKit {
namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;
using Key = NSAttributedStringKey;

constexpr CGFloat unbounded = std::numeric_limits<CGFloat>::max();
const std::string paragraph = "Stir the onions until soft, then add the tomatoes and simmer for twenty minutes";

CGFloat pixelCeil(CGFloat value) { return std::ceil(value * UIScreen::main().scale()) / UIScreen::main().scale(); }

// Returns the unrounded size on purpose: callers add the insets and padding first and round the
// sum once. A width of 0 measures one unwrapped line.
CGSize textSize(const UIFontRef& font, CGFloat width) {
    return NSAttributedString(paragraph, {{Key::font(), font}})
        .boundingRect({width, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin())
        .size;
}

TEST(UITextViewTests, DefaultsAreThePlatforms) {
    auto view = make<UITextView>();
    EXPECT_EQ(view->text(), "");
    // Insets run top, left, bottom, right. The sides are 0 because the line padding of 5 already
    // keeps text off the edges.
    EXPECT_EQ(view->textContainerInset(), (UIEdgeInsets{8, 0, 8, 0}));
    EXPECT_DOUBLE_EQ(view->textContainer().lineFragmentPadding(), 5);
    EXPECT_TRUE(view->isEditable());
    EXPECT_TRUE(view->isSelectable());
    EXPECT_TRUE(view->isScrollEnabled());
    // While scrolling is on, the view leaves its size to layout, as its content can be larger than
    // its frame.
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
}

TEST(UITextViewTests, SizeThatFitsAddsInsetsAndPadding) {
    const UIFontRef font = UIFont::systemFont(15);
    struct Case {
        const char* name;
        UIEdgeInsets inset;
        CGFloat padding;
    };
    const Case cases[] = {
        {"defaults", {8, 0, 8, 0}, 5},
        {"padding removed", {0, 0, 0, 0}, 0},
        {"wide insets", {4, 20, 6, 30}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = make<UITextView>();
        view->setFont(font);
        view->setText(paragraph);
        view->setTextContainerInset(c.inset);
        view->textContainer().setLineFragmentPadding(c.padding);
        // Padding counts on both sides, the insets as given. For the wide insets that is 20 + 30 +
        // 2 * 5 = 60, leaving 140 of a 200 point width for text.
        const CGFloat horizontal = c.inset.left + c.inset.right + 2 * c.padding;

        // A width: kept, the text wrapped inside it less the insets and padding.
        const CGSize fitted = view->sizeThatFits({200, unbounded});
        // The proposed width comes back unchanged, not shrunk to the longest wrapped line.
        EXPECT_DOUBLE_EQ(fitted.width, 200);
        EXPECT_DOUBLE_EQ(fitted.height, pixelCeil(textSize(font, 200 - horizontal).height + c.inset.top + c.inset.bottom));
        // None: one unwrapped line.
        const CGSize free = view->sizeThatFits({0, 0});
        const CGSize line = textSize(font, 0);
        EXPECT_DOUBLE_EQ(free.width, pixelCeil(line.width + horizontal));
        EXPECT_DOUBLE_EQ(free.height, pixelCeil(line.height + c.inset.top + c.inset.bottom));
    }
}

TEST(UITextViewTests, WithoutScrollingItSizesByItsText) {
    auto view = make<UITextView>();
    view->setFont(UIFont::systemFont(15));
    view->setText(paragraph);
    view->setFrame({0, 0, 150, 40});
    // Turning scrolling off is what gives the view an intrinsic size. It wraps at the frame's
    // width of 150, and the frame's height of 40 does not limit it.
    view->setScrollEnabled(false);
    EXPECT_EQ(view->intrinsicContentSize(), view->sizeThatFits({150, unbounded}));
    EXPECT_GT(view->intrinsicContentSize().height, 40);
}

TEST(UITextViewTests, BadInputGivesDefinedSizes) {
    auto view = make<UITextView>();
    const UIFontRef font = UIFont::systemFont(15);
    // The insets stay at their defaults, so the 16 added to the line height below is 8 above plus
    // 8 below.
    view->setFont(font);
    // An empty text is one line of the font high.
    EXPECT_DOUBLE_EQ(view->sizeThatFits({100, 0}).height, pixelCeil(font->ascender() - font->descender() + 16));

    view->setText(paragraph);
    const CGSize free = view->sizeThatFits({0, 0});
    const CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN();
    for (CGSize proposal : {CGSize{nan, nan}, CGSize{-20, -20}, CGSize{std::numeric_limits<CGFloat>::infinity(), 0}})
        EXPECT_EQ(view->sizeThatFits(proposal), free);
    // Narrower than the insets and padding: every character on a line of its own, still finite.
    const CGSize narrow = view->sizeThatFits({4, 0});
    // The padding alone takes 10 points, so nothing is left for text at a width of 4, yet that
    // width is still returned.
    EXPECT_DOUBLE_EQ(narrow.width, 4);
    EXPECT_TRUE(std::isfinite(narrow.height));
    // The text has about 80 characters, so one per line far exceeds ten times the height of a
    // single line with its insets.
    EXPECT_GT(narrow.height, free.height * 10);

    // Each edge is cleaned up separately: the NaN top and infinite bottom become 0 while the valid
    // sides keep their 3.
    view->setTextContainerInset({nan, 3, std::numeric_limits<CGFloat>::infinity(), 3});
    EXPECT_EQ(view->textContainerInset(), (UIEdgeInsets{0, 3, 0, 3}));
    // Negative padding is raised to 0, as it would otherwise widen the text area past the insets.
    view->textContainer().setLineFragmentPadding(-2);
    EXPECT_DOUBLE_EQ(view->textContainer().lineFragmentPadding(), 0);
}

} // namespace
} // namespace UIKit
