/*
 * Checks how LumoVectorView turns a stored target size and a scaling curve into its intrinsic
 * size, and what it tells Auto Layout about changes. The target is multiplied by the curve's
 * growth at the current text size, and without a target the picture's own size counts. Changes
 * arrive through the setters, through trait changes and on entering a window, and the intrinsic
 * size is invalidated only when the result differs. Content hugging goes with the target: 750
 * while one is set, 250 once it is cleared, and the platform's 251 on a plain view that has had
 * none. The fixture supplies windows with a chosen text size and undoes application-wide settings
 * after each test.
 */
#include "LumoCore/Main/Components/LumoVectorView.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Main/Illustrations/UIKit/UIImage.hpp"
#include "LumoCore/Tests/Support/RenderedIcon.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace LumoCore {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIContentSizeCategory;
using UIKit::UILayoutConstraintAxis;
using UIKit::UILayoutPriority;
using UIKit::make;

// Counts what Auto Layout is told.
class CountingVectorView : public LumoVectorView {
public:
    using LumoVectorView::LumoVectorView;
    // Forwards to the base after counting, so Auto Layout still hears of the change and later
    // frame checks stay meaningful.
    void invalidateIntrinsicContentSize() override {
        ++invalidations;
        LumoVectorView::invalidateIntrinsicContentSize();
    }
    // Tests set this back to 0 after the initial setup, so that construction and first placement
    // do not count.
    int invalidations = 0;
};

// Hears no trait change, as a view whose text size changed while it was elsewhere.
class DeafVectorView : public LumoVectorView {
public:
    using LumoVectorView::LumoVectorView;
    // Calls UIImageView directly and so skips LumoVectorView's own handling, leaving the scaled
    // size stale on purpose.
    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override {
        UIKit::UIImageView::traitCollectionDidChange(previous);
    }
};

float hugging(const UIKit::UIView& view, UILayoutConstraintAxis axis) {
    return view.contentHuggingPriority(axis).rawValue;
}

// Both axes are expected to match, since the view sets its hugging for width and height together.
void expectHugging(const UIKit::UIView& view, float priority) {
    EXPECT_EQ(hugging(view, UILayoutConstraintAxis::horizontal), priority);
    EXPECT_EQ(hugging(view, UILayoutConstraintAxis::vertical), priority);
}

class LumoVectorViewTests : public ::testing::Test {
protected:
    // Releases the windows before the application state is reset, so their views do not react to
    // that reset. Draining the main queue last keeps work queued by one test from running in the
    // next.
    void TearDown() override {
        windows_.clear();
        UIKit::Testing::resetApplication();
        Dispatch::MainQueue::drain();
    }

    // Hands out a visible window with the given text size. The fixture keeps a reference, so a
    // caller may pass the result straight on, as in place(view, window(...)), and the window still
    // lives until TearDown.
    std::shared_ptr<UIKit::UIWindow> window(UIContentSizeCategory category) {
        auto window = make<UIKit::UIWindow>(CGRect{0, 0, 375, 667});
        UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = category});
        window->makeKeyAndVisible();
        windows_.push_back(window);
        return window;
    }

    // Pinned to the window's top leading corner, sized by Auto Layout alone.
    static void place(const std::shared_ptr<UIKit::UIView>& view, const std::shared_ptr<UIKit::UIWindow>& window) {
        // The view joins the window before the constraints are activated, because constraints
        // between two views need a common ancestor.
        window->addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        UIKit::NSLayoutConstraint::activate({view->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
                                             view->topAnchor()->constraintEqualTo(window->topAnchor())});
        window->layoutIfNeeded();
    }

    static UIKit::UIImageRef illustrationImage() { return makeUIImage(LumoIllustration::noResults(), std::nullopt); }

    // Owns the windows of the running test; TearDown empties it.
    std::vector<std::shared_ptr<UIKit::UIWindow>> windows_;
};

// Scaled size is target times the curve's point size at the category, divided by its size at the
// default category. Body is 17 by default and 23 at xxxL, so 24 becomes 24 * 23 / 17, about 32.47.
// At the largest category 16 by 20 grows to about 49.88 by 62.35, since each dimension scales
// separately with no cap. Title2 goes from 22 to 56 and gives about 61.09. With no style the
// target is used as it is.
TEST_F(LumoVectorViewTests, TargetScalesOnItsCurveAcrossContentSizeCategories) {
    // Expected values from the platform's published size table.
    struct Case {
        std::string name;
        CGSize target;
        std::optional<LumoScalingStyle> style;
        UIContentSizeCategory category;
        CGSize expected;
    };
    const Case cases[] = {
        {"24 body at the default size stays 24", {24, 24}, LumoScalingStyle::body, UIContentSizeCategory::large, {24, 24}},
        {"body grows at xxxL", {24, 24}, LumoScalingStyle::body, UIContentSizeCategory::extraExtraExtraLarge,
         {24.0 * 23 / 17, 24.0 * 23 / 17}},
        {"body shrinks at xS", {24, 24}, LumoScalingStyle::body, UIContentSizeCategory::extraSmall,
         {24.0 * 14 / 17, 24.0 * 14 / 17}},
        {"per dimension, unrounded, no upper limit", {16, 20}, LumoScalingStyle::body,
         UIContentSizeCategory::accessibilityExtraExtraExtraLarge, {16.0 * 53 / 17, 20.0 * 53 / 17}},
        {"another curve", {24, 24}, LumoScalingStyle::title2, UIContentSizeCategory::accessibilityExtraExtraExtraLarge,
         {24.0 * 56 / 22, 24.0 * 56 / 22}},
        {"no scaling at xxxL", {24, 24}, std::nullopt, UIContentSizeCategory::extraExtraExtraLarge, {24, 24}},
        {"no scaling at AX5", {16, 20}, std::nullopt, UIContentSizeCategory::accessibilityExtraExtraExtraLarge, {16, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = make<LumoVectorView>(LumoIcon::chevronBack(), LumoIcon::Size(c.target), c.style);
        // The view is built before it has a window, so it must pick up the window's text size on
        // the way in.
        place(view, window(c.category));
        EXPECT_DOUBLE_EQ(view->intrinsicContentSize().width, c.expected.width);
        EXPECT_DOUBLE_EQ(view->intrinsicContentSize().height, c.expected.height);
        // The laid-out frame has to carry the same fraction as the intrinsic size, with no
        // rounding in between.
        EXPECT_DOUBLE_EQ(view->frame().size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(view->frame().size.height, c.expected.height);
        // Whatever is proposed.
        EXPECT_EQ(view->sizeThatFits({1000, 1}), view->intrinsicContentSize());
        EXPECT_EQ(view->sizeThatFits({0, 0}), view->intrinsicContentSize());
    }
}

// Only the text size affects the scaled target, so switching to dark or to high contrast must not
// cost a layout pass.
TEST_F(LumoVectorViewTests, FollowsTheUserChangingTheTextSizeButNotTheAppearance) {
    auto view = make<CountingVectorView>(LumoIcon::chevronBack(), LumoIcon::Size::regular(), LumoScalingStyle::body);
    auto shown = window(UIContentSizeCategory::large);
    place(view, shown);
    // Forgets the invalidations caused by placing the view.
    view->invalidations = 0;

    UIKit::Testing::setTraits(*shown, {.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
    UIKit::Testing::setTraits(*shown, {.accessibilityContrast = UIKit::UIAccessibilityContrast::high});
    EXPECT_EQ(view->invalidations, 0);

    // Changes the user's setting for the whole application, not just this window, and must lead to
    // exactly one invalidation.
    UIKit::Testing::setPreferredContentSizeCategory(UIContentSizeCategory::extraExtraExtraLarge);
    EXPECT_EQ(view->invalidations, 1);
    shown->layoutIfNeeded();
    // Written with 24.0 because integer arithmetic would cut 24 * 23 / 17 down to 32.
    EXPECT_DOUBLE_EQ(view->frame().size.width, 24.0 * 23 / 17);

    // Going back to the default is a change as well, so the running count rises to 2.
    UIKit::Testing::setPreferredContentSizeCategory(UIContentSizeCategory::large);
    EXPECT_EQ(view->invalidations, 2);
    shown->layoutIfNeeded();
    EXPECT_EQ(view->frame().size, (CGSize{24, 24}));
}

// The stretch constraint at 500 makes hugging visible: a view hugging at 251 or 250 gives way and
// becomes 300 wide, while one at 750 wins and stays at 24.
TEST_F(LumoVectorViewTests, HugsTheTargetStronglyAndThePlainImageWeakly) {
    // A 120-point picture, a 24-point target, and a stretch at 500 pulling the view to 300 wide.
    auto view = make<LumoVectorView>(illustrationImage());
    ASSERT_NE(view->image(), nullptr);
    const CGSize pictureSize = view->image()->size();
    auto container = make<UIKit::UIView>(CGRect{0, 0, 300, 300});
    container->addSubview(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto stretch = view->trailingAnchor()->constraintEqualTo(container->trailingAnchor());
    // Set before activation, since UIKit does not allow an active constraint to go from required
    // to optional.
    stretch->setPriority(UILayoutPriority(500));
    UIKit::NSLayoutConstraint::activate({view->leadingAnchor()->constraintEqualTo(container->leadingAnchor()),
                                         view->topAnchor()->constraintEqualTo(container->topAnchor()), stretch});

    // A plain image view: the platform's hugging, the picture's size, stretched.
    expectHugging(*view, 251);
    container->layoutIfNeeded();
    // Width alone is stretched; no constraint pulls on the height, which stays that of the
    // picture.
    EXPECT_EQ(view->frame().size.width, 300);
    EXPECT_EQ(view->frame().size.height, pictureSize.height);

    // The initial curve is body, which is the identity at the default size.
    view->setTargetIconSize(LumoIcon::Size::regular());
    expectHugging(*view, 750);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size, (CGSize{24, 24}));

    // Clearing the target brings back the picture's size but not the first hugging value: it is
    // now 250, not the 251 the view began with.
    view->setTargetContentSize(std::nullopt);
    expectHugging(*view, 250);
    EXPECT_EQ(view->intrinsicContentSize(), pictureSize);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 300);
    EXPECT_EQ(view->frame().size.height, pictureSize.height);
}

TEST_F(LumoVectorViewTests, OnlyARealChangeOfTheStoredSizeInvalidates) {
    auto view = make<CountingVectorView>(UIKit::UIImageRef());
    // A text size other than the default matters here, because there a curve and no curve give
    // different results.
    place(view, window(UIContentSizeCategory::extraExtraExtraLarge));
    view->invalidations = 0;

    view->setTargetContentSize(CGSize{24, 24});
    EXPECT_EQ(view->invalidations, 1);

    // An equal write invalidates nothing but sets the hugging again.
    view->setContentHuggingPriority(UILayoutPriority(100), UILayoutConstraintAxis::horizontal);
    view->setContentHuggingPriority(UILayoutPriority(100), UILayoutConstraintAxis::vertical);
    view->setTargetContentSize(CGSize{24, 24});
    EXPECT_EQ(view->invalidations, 1);
    expectHugging(*view, 750);

    // The curve leaves the hugging alone; the same curve changes nothing.
    view->setContentHuggingPriority(UILayoutPriority(100), UILayoutConstraintAxis::horizontal);
    view->setContentHuggingPriority(UILayoutPriority(100), UILayoutConstraintAxis::vertical);
    view->setScalingStyle(LumoScalingStyle::body);
    EXPECT_EQ(view->invalidations, 1);
    // At xxxL this takes the size from about 32.47 back to 24, a real change, so it is counted.
    view->setScalingStyle(std::nullopt);
    EXPECT_EQ(view->invalidations, 2);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{24, 24}));
    expectHugging(*view, 100);

    view->setTargetContentSize(std::nullopt);
    EXPECT_EQ(view->invalidations, 3);
    expectHugging(*view, 250);
}

// What counts is the resulting size and not the style as such: moving from body to title1 and then
// to none leaves 24 by 24 each time.
TEST_F(LumoVectorViewTests, ANewCurveThatGivesTheSameSizeInvalidatesNothing) {
    // At the default text size every curve is the identity.
    auto view = make<CountingVectorView>(LumoIcon::chevronBack(), LumoIcon::Size::regular(), LumoScalingStyle::body);
    place(view, window(UIContentSizeCategory::large));
    view->invalidations = 0;
    view->setScalingStyle(LumoScalingStyle::title1);
    view->setScalingStyle(std::nullopt);
    EXPECT_EQ(view->invalidations, 0);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{24, 24}));
}

TEST_F(LumoVectorViewTests, EnteringAWindowRefreshesTheSize) {
    // The view took on the larger text size in one window without hearing of it.
    auto view = make<DeafVectorView>(LumoIcon::chevronBack(), LumoIcon::Size::regular(), LumoScalingStyle::body);
    auto first = window(UIContentSizeCategory::accessibilityMedium);
    first->addSubview(view);
    // Confirms the setup: the view already has the larger text size while its size, read next, is
    // still 24 by 24. Entering the second window has to close that gap.
    ASSERT_EQ(view->traitCollection().preferredContentSizeCategory, UIContentSizeCategory::accessibilityMedium);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{24, 24}));

    // Leaving a window changes nothing; entering one catches up.
    view->removeFromSuperview();
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{24, 24}));
    // The second window has the same text size, so no trait change can prompt the update; it has
    // to come from the entry itself. The width becomes 24 * 28 / 17, about 39.53.
    window(UIContentSizeCategory::accessibilityMedium)->addSubview(view);
    EXPECT_DOUBLE_EQ(view->intrinsicContentSize().width, 24.0 * 28 / 17);
}

// Counterpart to the test above: the refresh on entry runs into an unchanged result, 24 * 19 / 17
// or about 26.82, and so reports nothing.
TEST_F(LumoVectorViewTests, ReentryWithTheSameTextSizeInvalidatesNothing) {
    auto view = make<CountingVectorView>(LumoIcon::chevronBack(), LumoIcon::Size::regular(), LumoScalingStyle::body);
    auto shown = window(UIContentSizeCategory::extraLarge);
    shown->addSubview(view);
    view->invalidations = 0;
    view->removeFromSuperview();
    shown->addSubview(view);
    EXPECT_EQ(view->invalidations, 0);
    EXPECT_DOUBLE_EQ(view->intrinsicContentSize().width, 24.0 * 19 / 17);
}

// Views here are never put in a window, so sizes are read at the default text size, where a curve
// leaves the target as it is.
TEST_F(LumoVectorViewTests, Constructors) {
    {
        SCOPED_TRACE("icon");
        auto view = make<LumoVectorView>(LumoIcon::chevronBack(), LumoIcon::Size::small(), LumoScalingStyle::footnote);
        ASSERT_NE(view->image(), nullptr);
        EXPECT_EQ(view->targetIconSize(), LumoIcon::Size::small());
        EXPECT_EQ(view->scalingStyle(), LumoScalingStyle::footnote);
        EXPECT_EQ(view->intrinsicContentSize(), (CGSize{16, 16}));
        expectHugging(*view, 750);
    }
    {
        SCOPED_TRACE("icon with a text style");
        // The text style decides three things at once: the target size, the curve and the tint.
        // Two styles are tried so that a fixed value for one of them cannot pass.
        auto view = make<LumoVectorView>(LumoIcon::chevronBack(), LumoTextStyle::context12());
        EXPECT_EQ(view->targetContentSize(), (CGSize{12, 12}));
        EXPECT_EQ(view->scalingStyle(), LumoScalingStyle::footnote);
        EXPECT_TRUE(UIKit::equal(view->tintColor(), makeUIColor(LumoColor::gray6())));
        auto body = make<LumoVectorView>(LumoIcon::chevronBack(), LumoTextStyle::body16());
        EXPECT_EQ(body->targetContentSize(), (CGSize{16, 16}));
        EXPECT_EQ(body->scalingStyle(), LumoScalingStyle::body);
        EXPECT_TRUE(UIKit::equal(body->tintColor(), makeUIColor(LumoColor::primaryText())));
    }
    {
        SCOPED_TRACE("illustration");
        auto view = make<LumoVectorView>(LumoIllustration::noResults(), LumoScalingStyle::title2, LumoColor::gray6());
        ASSERT_NE(view->image(), nullptr);
        // An illustration takes its target from its picture, which is also why it hugs at 750
        // although no size was passed in.
        EXPECT_EQ(view->targetContentSize(), view->image()->size());
        EXPECT_EQ(view->scalingStyle(), LumoScalingStyle::title2);
        EXPECT_TRUE(UIKit::equal(view->tintColor(), makeUIColor(LumoColor::gray6())));
        expectHugging(*view, 750);
    }
    {
        SCOPED_TRACE("plain");
        auto bare = make<LumoVectorView>();
        // Default construction leaves the view without a curve, whereas the frame and image
        // constructors start with body.
        EXPECT_EQ(bare->scalingStyle(), std::nullopt);
        auto framed = make<LumoVectorView>(CGRect{0, 0, 10, 10});
        auto image = make<LumoVectorView>(illustrationImage());
        auto highlighted = make<LumoVectorView>(nullptr, illustrationImage());
        // None of the plain constructors stores a target, so the platform's hugging of 251 stays
        // untouched.
        for (const auto& view : {bare, framed, image, highlighted}) {
            EXPECT_EQ(view->targetContentSize(), std::nullopt);
            expectHugging(*view, 251);
        }
        EXPECT_EQ(framed->scalingStyle(), LumoScalingStyle::body);
        EXPECT_EQ(image->scalingStyle(), LumoScalingStyle::body);
        EXPECT_EQ(image->intrinsicContentSize(), illustrationImage()->size());
        // With neither picture nor target there is no intrinsic size, and the view must be sized
        // entirely by constraints.
        EXPECT_EQ(bare->intrinsicContentSize(), (CGSize{UIKit::UIView::noIntrinsicMetric, UIKit::UIView::noIntrinsicMetric}));
    }
}

TEST_F(LumoVectorViewTests, AnIconWithATextStyleShowsInTheTextsColour) {
    // The local variable hides the fixture method of the same name, hence the explicit this.
    auto window = this->window(UIContentSizeCategory::large);
    auto view = make<LumoVectorView>(LumoIcon::chevronBack(), LumoTextStyle::context12());
    place(view, window);
    // Fetched once, before the switch to dark, so the same colour object is the reference for both
    // checks.
    const auto textColour = makeUIColor(LumoTextStyle::context12().preferredColor());
    EXPECT_TRUE(Tests::iconShows(*window, *view, *textColour, {300, 300}));
    UIKit::Testing::setTraits(*window, {.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
    EXPECT_TRUE(Tests::iconShows(*window, *view, *textColour, {300, 300})) << "dark";
}

// The two kinds differ because an icon's size is passed in by the caller, while an illustration's
// target is read from the picture.
TEST_F(LumoVectorViewTests, MissingAssetsLeaveNoImage) {
    // An icon keeps its box; an illustration has no size of its own without a picture.
    auto icon = make<LumoVectorView>(LumoIcon("Icon/NotInTheCatalogue"), LumoIcon::Size::regular(), LumoScalingStyle::body);
    EXPECT_EQ(icon->image(), nullptr);
    EXPECT_EQ(icon->intrinsicContentSize(), (CGSize{24, 24}));
    expectHugging(*icon, 750);

    auto illustration = make<LumoVectorView>(LumoIllustration(""), LumoScalingStyle::body, LumoColor::gray6());
    EXPECT_EQ(illustration->image(), nullptr);
    EXPECT_EQ(illustration->targetContentSize(), std::nullopt);
    EXPECT_EQ(illustration->intrinsicContentSize(),
              (CGSize{UIKit::UIView::noIntrinsicMetric, UIKit::UIView::noIntrinsicMetric}));
    // 250 and not 251: the constructor went through clearing the target, unlike the plain
    // constructors that leave hugging alone.
    expectHugging(*illustration, 250);

    // Showing a missing illustration after a real one drops the target it had.
    auto shown = make<LumoVectorView>(LumoIllustration::saved(), std::nullopt, LumoColor::gray6());
    // The first illustration had set a target from its picture; keeping it would reserve space for
    // an image that is no longer shown.
    shown->applyIllustration(LumoIllustration("Illustration/Gone"), std::nullopt, LumoColor::gray6());
    EXPECT_EQ(shown->image(), nullptr);
    EXPECT_EQ(shown->targetContentSize(), std::nullopt);
}

TEST_F(LumoVectorViewTests, ApplyingAnIconKeepsTheTintAndScalesOnTheNewCurve) {
    auto view = make<CountingVectorView>(LumoIcon::chevronBack(), LumoTextStyle::context12());
    place(view, window(UIContentSizeCategory::extraExtraExtraLarge));
    const auto tint = view->tintColor();
    // applyIcon takes no colour, so the tint given by context12 has to survive, while size and
    // curve are both replaced.
    view->applyIcon(LumoIcon::close(), LumoIcon::Size::medium(), LumoScalingStyle::title2);
    EXPECT_EQ(view->image(), makeUIImage(LumoIcon::close(), std::nullopt));
    EXPECT_EQ(view->tintColor(), tint);
    // Medium is 20 points and title2 grows from 22 to 28 at xxxL, which gives about 25.45; the
    // footnote curve from construction must no longer play a part.
    EXPECT_DOUBLE_EQ(view->intrinsicContentSize().width, 20.0 * 28 / 22);
}

// The icon size and the content size are two ways to reach one stored value, so a write through
// either setter shows in the other getter. A size that is not square, such as 10 by 30, reads back
// unchanged, and clearing the icon size clears the content size too.
TEST_F(LumoVectorViewTests, AnyStoredSizeReadsBackAsAnIconSize) {
    auto view = make<LumoVectorView>(UIKit::UIImageRef());
    EXPECT_EQ(view->targetIconSize(), std::nullopt);
    view->setTargetContentSize(CGSize{10, 30});
    EXPECT_EQ(view->targetIconSize(), LumoIcon::Size({10, 30}));
    view->setTargetIconSize(std::nullopt);
    EXPECT_EQ(view->targetContentSize(), std::nullopt);
}

} // namespace
} // namespace LumoCore
