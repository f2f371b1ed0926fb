/*
 * Checks that the scroll view lookup on a page controller returns the first scroll view directly
 * under the controller's view, reads the subviews as they are at each call, and gives null when
 * none is left.
 */
#include "Platform/UIKit/Controllers/UIPageViewController.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/PageViewController/UIPageViewController+ScrollableContentView.hpp"

#include <gtest/gtest.h>

namespace {

using UIKit::make;

TEST(ScrollableContentViewTests, IsTheFirstScrollViewAmongTheDirectSubviewsOrNone) {
    auto pages = make<UIKit::UIPageViewController>();
    const auto found = TesselAppBase::scrollableContentView(*pages);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->superview(), pages->view());

    // A scroll view deeper down is not one; a later one is not the first.
    auto page = make<UIKit::UIViewController>();
    pages->setViewControllers({page});
    page->view()->addSubview(make<UIKit::UIScrollView>());
    pages->view()->addSubview(make<UIKit::UIScrollView>());
    EXPECT_EQ(TesselAppBase::scrollableContentView(*pages), found);

    found->removeFromSuperview();
    EXPECT_NE(TesselAppBase::scrollableContentView(*pages), found) << "the later one is now the first";

    auto plain = make<UIKit::UIPageViewController>();
    // Plain auto makes this a copy of the list, so removing the views in the loop does not change
    // the sequence being walked.
    const auto subviews = plain->view()->subviews();
    for (const auto& subview : subviews) subview->removeFromSuperview();
    EXPECT_EQ(TesselAppBase::scrollableContentView(*plain), nullptr);
}

} // namespace
