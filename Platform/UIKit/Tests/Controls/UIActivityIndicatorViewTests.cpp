/*
 * Checks how an activity indicator ties its visibility to its animation and its size and colour to
 * its style. Visibility follows from two settings, whether it animates and whether it hides when
 * stopped, and changing either one updates it at once.
 */
#include "Platform/UIKit/Controls/UIActivityIndicatorView.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

namespace UIKit {
namespace {

using CoreGraphics::CGSize;
using Style = UIActivityIndicatorView::Style;

TEST(UIActivityIndicatorViewTests, HiddenWhenStoppedWhileHidesWhenStoppedIsOn) {
    auto spinner = make<UIActivityIndicatorView>();
    EXPECT_TRUE(spinner->hidesWhenStopped());
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    spinner->stopAnimating();
    // Hidden again only because hidesWhenStopped is still on from construction.
    EXPECT_TRUE(spinner->isHidden());

    spinner->setHidesWhenStopped(false);
    EXPECT_FALSE(spinner->isHidden()); // a stopped spinner shows again
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isHidden());
    // Takes effect without another stop: the spinner is already stopped, so it hides right away.
    spinner->setHidesWhenStopped(true);
    EXPECT_TRUE(spinner->isHidden());
}

TEST(UIActivityIndicatorViewTests, StyleDecidesSizeAndDefaultColor) {
    struct Case {
        Style style;
        CGSize size;
        bool white;
    };
    const Case cases[] = {
        {Style::medium, {20, 20}, false}, {Style::large, {37, 37}, false}, {Style::gray, {20, 20}, false},
        {Style::white, {20, 20}, true},   {Style::whiteLarge, {37, 37}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto spinner = make<UIActivityIndicatorView>(c.style);
        EXPECT_EQ(spinner->intrinsicContentSize(), c.size);
        // No frame is passed in, so the spinner must size itself from the style, for example 37 x
        // 37 for large.
        EXPECT_EQ(spinner->frame().size, c.size);
        // Compares two booleans, so a style that is not white fails if it does turn out white.
        EXPECT_EQ(spinner->color() == UIColor::white(), c.white);
    }
    auto spinner = make<UIActivityIndicatorView>(Style::medium);
    const UIColorRef red = UIColor::make(1, 0, 0, 1);
    spinner->setColor(red);
    spinner->setStyle(Style::large); // an own colour outlives a style change
    EXPECT_EQ(spinner->color(), red);
    EXPECT_EQ(spinner->intrinsicContentSize(), (CGSize{37, 37}));
    // Null drops the own red; the getter must still return some colour rather than null.
    spinner->setColor(nullptr);
    EXPECT_NE(spinner->color(), nullptr);
}

} // namespace
} // namespace UIKit
