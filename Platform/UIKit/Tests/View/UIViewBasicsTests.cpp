/*
 * Pins down basic facts about views and windows: the numbers behind option sets and enums, a new
 * view's defaults, the set-up hook that make() runs, and how windows become key and change size.
 * The tests build their own objects and do not depend on one another. Within a test the order of
 * calls counts, as when the second window takes key status from the first, or when the content
 * view gets its mask before the window is resized.
 */
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIAccessibilityTraits.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"
#include "Platform/UIKit/View/UIViewAutoresizing.hpp"
#include "Platform/UIKit/View/UIViewContentMode.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIView;
using UIKit::UIWindow;
using UIKit::make;

// The raw values other code and stored data rely on, checked against the platform's numbers.
TEST(UIViewBasicsTests, OptionBitsAndRawValuesAreThePlatformsNumbers) {
    using T = UIKit::UIAccessibilityTraits;
    const std::vector<std::pair<T, uint64_t>> traits = {
        {T::button(), 0x1},         {T::link(), 0x2},           {T::image(), 0x4},
        {T::selected(), 0x8},       {T::playsSound(), 0x10},    {T::keyboardKey(), 0x20},
        {T::staticText(), 0x40},    {T::summaryElement(), 0x80}, {T::notEnabled(), 0x100},
        {T::updatesFrequently(), 0x200}, {T::searchField(), 0x400}, {T::startsMediaSession(), 0x800},
        {T::adjustable(), 0x1000},  {T::allowsDirectInteraction(), 0x2000}, {T::causesPageTurn(), 0x4000},
        {T::tabBar(), 0x8000},      {T::header(), 0x10000},
    };
    // Guards the table itself: insert() reports false for a raw value already seen, so a number
    // pasted twice fails even if both rows match their traits.
    std::set<uint64_t> seen;
    for (const auto& [trait, raw] : traits) {
        EXPECT_EQ(trait.rawValue, raw);
        EXPECT_TRUE(seen.insert(raw).second) << raw;
    }

    using M = UIKit::UIViewAutoresizing;
    // Six flags joined fill the low six bits, 0x3F = 63, so no two of them share a bit and none
    // lies outside that range.
    EXPECT_EQ((M{M::flexibleLeftMargin(), M::flexibleWidth(), M::flexibleRightMargin(), M::flexibleTopMargin(),
                 M::flexibleHeight(), M::flexibleBottomMargin()}
                   .rawValue),
              0x3Fu);
    // 18 = 2 + 16, the width bit and the height bit.
    EXPECT_EQ((M{M::flexibleWidth(), M::flexibleHeight()}.rawValue), 18u);

    using O = UIKit::UIViewAnimationOptions;
    // Transitions and curves are numbers stored in bit fields, not single flags: 0x500000 is 5
    // shifted left by 20, and 0x20000 is 2 shifted left by 16.
    EXPECT_EQ(O::transitionCrossDissolve().rawValue, 0x500000u);
    EXPECT_EQ(O::curveEaseOut().rawValue, 0x20000u);
    EXPECT_EQ(O::allowUserInteraction().rawValue, 0x2u);
    EXPECT_EQ(UIKit::UIViewKeyframeAnimationOptions::calculationModeCubicPaced().rawValue, 0x1000u);

    EXPECT_EQ(static_cast<int>(UIKit::UIViewContentMode::scaleAspectFill), 2);
    EXPECT_EQ(static_cast<int>(UIKit::UIViewContentMode::bottomRight), 12);
    EXPECT_EQ(static_cast<int>(UIKit::UISemanticContentAttribute::forceRightToLeft), 4);

    auto view = make<UIView>();
    using Axis = UIKit::UILayoutConstraintAxis;
    EXPECT_EQ(view->contentHuggingPriority(Axis::horizontal).rawValue, 250);
    EXPECT_EQ(view->contentHuggingPriority(Axis::vertical).rawValue, 250);
    EXPECT_EQ(view->contentCompressionResistancePriority(Axis::horizontal).rawValue, 750);
    // The axes are stored apart: raising the vertical priority to 1000 must leave the horizontal
    // one at 250.
    view->setContentHuggingPriority(UIKit::UILayoutPriority::required(), Axis::vertical);
    EXPECT_EQ(view->contentHuggingPriority(Axis::vertical).rawValue, 1000);
    EXPECT_EQ(view->contentHuggingPriority(Axis::horizontal).rawValue, 250);
    EXPECT_TRUE(view->translatesAutoresizingMaskIntoConstraints());
    EXPECT_FALSE(view->isAccessibilityElement());
    EXPECT_TRUE(view->accessibilityTraits().isEmpty());
}

TEST(UIViewBasicsTests, MakeRunsTheSetUpHookOnceWithAWorkingWeakSelf) {
    // Inside a constructor weak_from_this() is still empty, because no shared_ptr owns the object
    // yet. The hook has to run after that point, and the stored weak pointer proves it.
    struct Base : UIView {
        int setUps = 0;
        std::weak_ptr<UIKit::UIResponder> self;
        std::vector<const char*> order;

    protected:
        void setUp() override {
            UIView::setUp();
            ++setUps;
            self = weak_from_this();
            order.push_back("base");
        }
    };
    struct Derived : Base {
    protected:
        // Calling the base first gives the order "base", "derived". Since the counter is raised in
        // the base alone, a count of 1 means the whole chain ran once.
        void setUp() override {
            Base::setUp();
            order.push_back("derived");
        }
    };
    auto view = make<Derived>();
    EXPECT_EQ(view->setUps, 1);
    EXPECT_EQ(view->self.lock(), view);
    EXPECT_EQ(view->order, (std::vector<const char*>{"base", "derived"}));
}

TEST(UIViewBasicsTests, WindowsAreKeyOneAtATimeAndTestsSetTheirSize) {
    auto first = make<UIWindow>(CGRect{0, 0, 320, 640});
    auto second = make<UIWindow>();
    // A new window starts hidden; makeKeyAndVisible() both shows it and makes it key.
    EXPECT_TRUE(first->isHidden());
    first->makeKeyAndVisible();
    EXPECT_TRUE(first->isKeyWindow());
    EXPECT_FALSE(first->isHidden());
    second->makeKeyAndVisible();
    EXPECT_FALSE(first->isKeyWindow());
    EXPECT_TRUE(second->isKeyWindow());
    EXPECT_EQ(first->window(), nullptr);

    // A rotation is a new size; subviews with masks follow.
    auto content = make<UIView>(CGRect{0, 0, 320, 640});
    // The content starts at the window's size with both dimensions flexible, so it takes the whole
    // change: 320 + 320 = 640 wide and 640 - 320 = 320 high. Without the mask it would keep its
    // old frame.
    content->setAutoresizingMask({UIKit::UIViewAutoresizing::flexibleWidth(), UIKit::UIViewAutoresizing::flexibleHeight()});
    first->addSubview(content);
    UIKit::Testing::setSize(*first, {640, 320});
    EXPECT_EQ(first->bounds(), (CGRect{0, 0, 640, 320}));
    EXPECT_EQ(content->frame(), (CGRect{0, 0, 640, 320}));
    // Unlike setSize, this also moves the window's origin.
    UIKit::Testing::setFrame(*first, {10, 10, 100, 100});
    EXPECT_EQ(first->frame(), (CGRect{10, 10, 100, 100}));
}

} // namespace
