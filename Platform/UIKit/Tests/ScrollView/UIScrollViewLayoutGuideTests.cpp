/*
 * Constrains a scroll view's content to its content and frame layout guides, then checks across
 * two window layouts that the constraints alone yield the content size and that scrolling moves
 * the frame guide but not the content.
 */
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Tests/Gestures/GestureTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::NSLayoutConstraint;

TEST(UIScrollViewLayoutGuideTests, ContentPinnedToTheContentGuideGivesTheContentSizeAndTheFrameGuideIsTheVisibleArea) {
    auto window = GestureTesting::visibleWindow(100, 100);
    auto scrollView = make<UIKit::UIScrollView>(CGRect{0, 0, 100, 100});
    window->addSubview(scrollView);
    // A row three visible areas wide, as a pager's content is.
    auto content = make<UIKit::UIView>();
    // With the mask translated, the view's own frame would become constraints and compete with the
    // ones below.
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->addSubview(content);
    const auto contentGuide = scrollView->contentLayoutGuide();
    const auto frameGuide = scrollView->frameLayoutGuide();
    // The edges tie the content to its guide but set no length. That comes from the frame guide: 3
    // * 100 + 0 = 300 wide and 100 high, which leaves nothing to scroll vertically.
    NSLayoutConstraint::activate({
        content->leadingAnchor()->constraintEqualTo(contentGuide->leadingAnchor()),
        content->trailingAnchor()->constraintEqualTo(contentGuide->trailingAnchor()),
        content->topAnchor()->constraintEqualTo(contentGuide->topAnchor()),
        content->bottomAnchor()->constraintEqualTo(contentGuide->bottomAnchor()),
        content->widthAnchor()->constraintEqualTo(frameGuide->widthAnchor(), 3, 0),
        content->heightAnchor()->constraintEqualTo(frameGuide->heightAnchor()),
    });
    window->layoutIfNeeded();
    EXPECT_EQ(scrollView->contentSize(), (CoreGraphics::CGSize{300, 100}));
    EXPECT_EQ(content->frame(), (CGRect{0, 0, 300, 100}));

    // Scrolled, the content stays where it is in the content's coordinates; the frame guide
    // moves with the visible area.
    scrollView->setContentOffset({150, 0});
    // Asks for a second pass explicitly, so the frames read below come from a layout made at
    // offset 150.
    scrollView->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (CGRect{0, 0, 300, 100}));
    EXPECT_EQ(frameGuide->layoutFrame(), (CGRect{150, 0, 100, 100}));
    EXPECT_EQ(scrollView->contentSize(), (CoreGraphics::CGSize{300, 100}));
}

} // namespace
