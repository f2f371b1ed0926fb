/*
 * Checks the value that says where a popover points: how it is recognised from an action's sender,
 * when two of them are equal, and how it is written to and read back from a presentation
 * controller. GoogleTest builds the fixture anew for each test, so nothing carries over between
 * them. Within the last test, however, the writes form one running sequence on the same popover,
 * and each step starts from what the one before it left there.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIPopoverPresentationController+Source.hpp"

#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace {

using Source = TesselAppBase::UIPopoverPresentationController::Source;
using CoreGraphics::CGRect;

class PopoverSourceTest : public ::testing::Test {
protected:
    // The origin is deliberately not zero, so the view's frame {5, 5, 120, 44} and its bounds {0,
    // 0, 120, 44} differ and a test can tell which one was used.
    std::shared_ptr<UIKit::UIView> view = UIKit::make<UIKit::UIView>(CGRect{{5, 5}, {120, 44}});
    // Has the same frame as view, so any inequality between the two comes from object identity and
    // not from geometry.
    std::shared_ptr<UIKit::UIView> otherView = UIKit::make<UIKit::UIView>(CGRect{{5, 5}, {120, 44}});
    std::shared_ptr<UIKit::UIBarButtonItem> item = std::make_shared<UIKit::UIBarButtonItem>();
    // An empty weak pointer stands for the presented controller, as these tests only touch the
    // anchor properties.
    std::shared_ptr<UIKit::UIPopoverPresentationController> popover =
        std::make_shared<UIKit::UIPopoverPresentationController>(std::weak_ptr<UIKit::UIViewController>());
    // Unlike the view's bounds in every component, so a rectangle that was passed in cannot be
    // mistaken for the default one.
    CGRect rect{{1, 2}, {3, 4}};
};

TEST_F(PopoverSourceTest, ASenderGivesAViewOrBarButtonItemSourceAndAnythingElseNone) {
    // What a view source falls back to when no rectangle is given: the view's size at a zero
    // origin.
    const CGRect bounds{{0, 0}, {120, 44}};
    const std::shared_ptr<UIKit::UIResponder> viewAsResponder = view;

    // A bar button item takes no rectangle, so the result is the same with and without one.
    EXPECT_EQ(Source::fromSender(item, rect), Source::barButtonItem(item));
    EXPECT_EQ(Source::fromSender(item), Source::barButtonItem(item));
    EXPECT_EQ(Source::fromSender(view, rect), Source::view(view, rect));
    EXPECT_EQ(Source::fromSender(view), Source::view(view, bounds));
    // Typed only as what an action hands over, it is still recognised.
    EXPECT_EQ(Source::fromSender(viewAsResponder, rect), Source::view(view, rect));
    // A raw pointer or a reference carries no shared ownership, yet the result must equal the
    // source built from the shared pointer.
    EXPECT_EQ(Source::fromSender(viewAsResponder.get()), Source::view(view, bounds));
    EXPECT_EQ(Source::fromSender(*viewAsResponder, rect), Source::view(view, rect));
    EXPECT_EQ(Source::fromSender(static_cast<const UIKit::UIView&>(*view)), Source::view(view, bounds));
    // std::any_cast matches only the exact stored type, so a shared pointer to the view, to the
    // item and to the base responder are three separate cases.
    EXPECT_EQ(Source::fromSender(std::any(view), rect), Source::view(view, rect));
    EXPECT_EQ(Source::fromSender(std::any(item)), Source::barButtonItem(item));
    EXPECT_EQ(Source::fromSender(std::any(viewAsResponder)), Source::view(view, bounds));

    // Senders of no known kind.
    EXPECT_EQ(Source::fromSender(std::string("Share"), rect), std::nullopt);
    EXPECT_EQ(Source::fromSender(42), std::nullopt);
    EXPECT_EQ(Source::fromSender(3.5, rect), std::nullopt);
    // A null pointer of a known type counts as no sender, not as a source with a null view.
    EXPECT_EQ(Source::fromSender(std::shared_ptr<UIKit::UIView>()), std::nullopt);
    EXPECT_EQ(Source::fromSender(static_cast<UIKit::UIResponder*>(nullptr)), std::nullopt);
    EXPECT_EQ(Source::fromSender(UIKit::make<UIKit::UIViewController>(), rect), std::nullopt);
    EXPECT_EQ(Source::fromSender(std::make_shared<std::string>("view")), std::nullopt);
    // An empty std::any and one holding an unrelated type both end in no source.
    EXPECT_EQ(Source::fromSender(std::any()), std::nullopt);
    EXPECT_EQ(Source::fromSender(std::any(7)), std::nullopt);
}

TEST_F(PopoverSourceTest, SourcesAreEqualOnlyForTheSameCaseObjectsAndRectangle) {
    EXPECT_EQ(Source::view(view, rect), Source::view(view, rect));
    EXPECT_NE(Source::view(view, rect), Source::view(otherView, rect));
    // Only the height differs, 4 against 4.5, so the whole rectangle takes part in the comparison.
    EXPECT_NE(Source::view(view, rect), Source::view(view, CGRect{{1, 2}, {3, 4.5}}));
    EXPECT_NE(Source::view(view, rect), Source::barButtonItem(item));
    // A second, freshly made item is a different object, which is enough to make the sources
    // unequal.
    EXPECT_NE(Source::barButtonItem(item), Source::barButtonItem(std::make_shared<UIKit::UIBarButtonItem>()));
    ASSERT_NE(Source::view(view, rect).as<Source::View>(), nullptr);
    EXPECT_TRUE(Source::barButtonItem(item).is<Source::BarButtonItem>());
}

TEST_F(PopoverSourceTest, WritingAndReadingMapOntoTheControllersAnchorWithTheViewWinning) {
    // A new popover has neither a view nor an item, which reads as no source.
    EXPECT_EQ(TesselAppBase::source(*popover), std::nullopt);

    TesselAppBase::setSource(*popover, Source::view(view, rect));
    EXPECT_EQ(popover->sourceView(), view);
    EXPECT_EQ(popover->sourceRect(), rect);
    EXPECT_EQ(TesselAppBase::source(*popover), Source::view(view, rect));

    // The item is written beside the view, which is still read first.
    TesselAppBase::setSource(*popover, Source::barButtonItem(item));
    EXPECT_EQ(popover->barButtonItem(), item);
    EXPECT_EQ(popover->sourceView(), view);
    EXPECT_EQ(popover->sourceRect(), rect);
    EXPECT_EQ(TesselAppBase::source(*popover), Source::view(view, rect));

    // Writing no source is the way to clear the anchor: the view, the rectangle and the item are
    // all reset, whereas writing one case leaves the other in place.
    TesselAppBase::setSource(*popover, std::nullopt);
    EXPECT_EQ(popover->sourceView(), nullptr);
    EXPECT_EQ(popover->sourceRect(), CGRect{});
    EXPECT_EQ(popover->barButtonItem(), nullptr);
    EXPECT_EQ(TesselAppBase::source(*popover), std::nullopt);

    // With the view cleared above, the item is now what gets read; the same write a few steps
    // earlier was hidden by the view.
    TesselAppBase::setSource(*popover, Source::barButtonItem(item));
    EXPECT_EQ(TesselAppBase::source(*popover), Source::barButtonItem(item));
    // A view written over an item leaves the item in place.
    TesselAppBase::setSource(*popover, Source::view(otherView, rect));
    EXPECT_EQ(popover->barButtonItem(), item);
    EXPECT_EQ(TesselAppBase::source(*popover), Source::view(otherView, rect));
}

} // namespace
