/*
 * Exercises small UIKit helpers one by one: tap gestures, the bounce animation, building and
 * clearing stack views, empty labels, text padding, insets that follow the text size, and the
 * choice of a presentation style. Every test builds its own views, and time, animations and the
 * system version are controlled through scoped test objects. Such an object has to be created
 * before the helper it observes or influences is called.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIContentSizeCategory+Default.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIEdgeInsets+Uniform.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIFontMetrics+Scaling.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UILabel+IsEmpty.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIModalPresentationStyle+Preferred.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIStackView+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UITextView+Padding.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIView+Bounce.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIView+TapGesture.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Controls/NSTextContainer.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Controls/UITextView.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Views = std::vector<std::shared_ptr<UIKit::UIView>>;

// Counts its calls, so a test can tell a single delivery from none or from several.
class TapTarget {
public:
    void tapped() { ++taps; }
    int taps = 0;
};

TEST(ViewHelpersTest, TapGestureMakesANonInteractiveViewTappable) {
    auto root = UIKit::make<UIKit::UIViewController>();
    // The touch below is sent to the window, so the label has to be part of a window's view tree
    // to receive it.
    auto window = UIKit::Testing::showInWindow(root);
    auto label = UIKit::make<UIKit::UILabel>();
    label->setFrame({{10, 10}, {100, 40}});
    root->view()->addSubview(label);
    // Makes sure the starting point is a view that ignores touches, as labels do by default;
    // otherwise the later check for interaction would prove nothing.
    ASSERT_FALSE(label->isUserInteractionEnabled());

    auto target = std::make_shared<TapTarget>();
    auto recognizer = TesselAppBase::addTapGestureWithTarget(*label, target, &TapTarget::tapped);
    EXPECT_EQ(recognizer->numberOfTapsRequired(), 1);
    EXPECT_TRUE(label->isUserInteractionEnabled());
    ASSERT_EQ(label->gestureRecognizers().size(), 1u);
    EXPECT_EQ(label->gestureRecognizers()[0], recognizer);

    // The point lies inside the label, which spans 10 to 110 across and 10 to 50 down.
    UIKit::Testing::tap(*window, {30, 20});
    // Queued main queue work is run first, so the count is read after the tap has been delivered.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(target->taps, 1);

    // The optional last argument sets the number of taps; the call above left it out and got 1.
    auto doubleTap = TesselAppBase::addTapGestureWithTarget(*label, target, &TapTarget::tapped, 2);
    EXPECT_EQ(doubleTap->numberOfTapsRequired(), 2);
}

// A null view means no animation, and also no completion call, so a caller cannot count on the
// completion to carry on.
TEST(ViewHelpersTest, BounceWithoutAViewDoesNothing) {
    Dispatch::Testing::ManualClock clock;
    UIKit::Testing::AnimationLog log;
    bool called = false;
    TesselAppBase::UIView::bounce(nullptr, 1.2, 0.3, [&called](bool) { called = true; });
    // One second is well past the 0.3 second duration, so a completion that was merely delayed
    // would show up too.
    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(log.blocks().empty());
    EXPECT_FALSE(called);
}

TEST(StackViewHelpersTest, BuildsWithAlignmentAndAppendsInOrder) {
    auto a = UIKit::make<UIKit::UIView>();
    auto b = UIKit::make<UIKit::UIView>();
    auto c = UIKit::make<UIKit::UIView>();
    auto stack = TesselAppBase::makeUIStackView({a}, UIKit::UIStackView::Alignment::center);
    EXPECT_EQ(stack->alignment(), UIKit::UIStackView::Alignment::center);
    // Appends behind the view given at construction and keeps the order of the list, hence a, b,
    // c.
    TesselAppBase::addArrangedSubviews(*stack, {b, c});
    EXPECT_EQ(stack->arrangedSubviews(), (Views{a, b, c}));
}

TEST(StackViewHelpersTest, RemovingAllSubviewsKeepsBackgroundViews) {
    auto a = UIKit::make<UIKit::UIView>();
    auto b = UIKit::make<UIKit::UIView>();
    auto stack = TesselAppBase::makeUIStackView({a, b}, UIKit::UIStackView::Alignment::fill);
    TesselAppBase::addBackgroundView(*stack, UIKit::UIColor::white());
    // A null colour still adds a view, which is why the count below is 4: two arranged views and
    // two backgrounds.
    TesselAppBase::addBackgroundView(*stack, nullptr);
    ASSERT_EQ(stack->subviews().size(), 4u);
    // Each background goes in at the very back, so the newest one has index 0 and the white one
    // added before it moves to index 1.
    const auto later = stack->subviews()[0];
    const auto earlier = stack->subviews()[1];
    EXPECT_EQ(later->backgroundColor(), nullptr) << "no colour leaves the background transparent";
    EXPECT_TRUE(UIKit::equal(earlier->backgroundColor(), UIKit::UIColor::white()));
    EXPECT_EQ(stack->arrangedSubviews(), (Views{a, b})) << "backgrounds are not arranged";

    stack->setFrame({{0, 0}, {120, 60}});
    stack->layoutIfNeeded();
    // The test never gives the background a frame; layout alone has to stretch it over the stack.
    EXPECT_EQ(later->frame(), stack->bounds());

    // Clears the arranged views only. They must leave the view tree as well, because taking a view
    // off a UIStackView's arranged list alone keeps it as a subview. Both backgrounds stay, in the
    // same order.
    TesselAppBase::removeAllSubviews(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_EQ(stack->subviews(), (Views{later, earlier}));
    EXPECT_EQ(a->superview(), nullptr);
}

// A single space counts as content: only a missing text or one of length zero is empty, and
// nothing is trimmed.
TEST(TextHelpersTest, LabelIsEmptyOnlyWithoutVisibleCharacters) {
    struct Case {
        std::optional<std::string> text;
        bool empty;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{" ", false}, Case{"Soup", false}}) {
        auto label = UIKit::make<UIKit::UILabel>();
        label->setText(c.text);
        EXPECT_EQ(TesselAppBase::isEmpty(*label), c.empty) << (c.text ? "\"" + *c.text + "\"" : "absent");
    }
}

TEST(TextHelpersTest, RemovePaddingPutsTextAtTheEdges) {
    auto textView = UIKit::make<UIKit::UITextView>();
    // Guards the test: if the padding were 0 from the start, the check after the call would pass
    // without any effect.
    ASSERT_NE(textView->textContainer().lineFragmentPadding(), 0);
    // The gap has two parts, the padding at the ends of each line and the inset of the text
    // container, and both have to go.
    TesselAppBase::removePadding(*textView);
    EXPECT_EQ(textView->textContainer().lineFragmentPadding(), 0);
    EXPECT_EQ(textView->textContainerInset(), UIKit::UIEdgeInsets::zero());
}

TEST(InsetHelpersTest, UniformInsetsAndScalingWithTheTextSize) {
    EXPECT_EQ(TesselAppBase::makeUIEdgeInsets(8), (UIKit::UIEdgeInsets{8, 8, 8, 8}));
    EXPECT_EQ(TesselAppBase::UIContentSizeCategory::default_(), UIKit::UIContentSizeCategory::large);

    const UIKit::UIFontMetrics metrics(UIKit::UIFont::TextStyle::body);
    // Four different values, so a side that was swapped or scaled twice would be noticed.
    const UIKit::UIEdgeInsets insets{4, 8, 12, 16};
    const UIKit::NSDirectionalEdgeInsets directional{4, 8, 12, 16};
    // Large is the default category, at which scaling leaves the values as they are: 4, 8, 12 and
    // 16 come back unchanged.
    UIKit::UITraitCollection standard;
    standard.preferredContentSizeCategory = UIKit::UIContentSizeCategory::large;
    EXPECT_EQ(TesselAppBase::scaledInsets(metrics, insets, standard), insets);
    EXPECT_EQ(TesselAppBase::scaledInsets(metrics, directional, standard), directional);
    EXPECT_EQ(TesselAppBase::scaledSize(metrics, {10, 20}, standard), (CoreGraphics::CGSize{10, 20}));

    UIKit::UITraitCollection larger;
    larger.preferredContentSizeCategory = UIKit::UIContentSizeCategory::accessibilityLarge;
    const double factor = metrics.scaledValue(1, larger);
    // With a factor of 1 the comparisons below would also hold for insets that were never scaled.
    ASSERT_GT(factor, 1);
    const UIKit::UIEdgeInsets scaled = TesselAppBase::scaledInsets(metrics, insets, larger);
    // The expected values come from scaledValue for each side, not from multiplying by the factor,
    // so the helper has to go through the metrics side by side.
    EXPECT_DOUBLE_EQ(scaled.top, metrics.scaledValue(4, larger));
    EXPECT_DOUBLE_EQ(scaled.left, metrics.scaledValue(8, larger));
    EXPECT_DOUBLE_EQ(scaled.bottom, metrics.scaledValue(12, larger));
    EXPECT_DOUBLE_EQ(scaled.right, metrics.scaledValue(16, larger));
    const UIKit::NSDirectionalEdgeInsets scaledDirectional = TesselAppBase::scaledInsets(metrics, directional, larger);
    // Leading has the same input as left, and trailing the same as right, so both kinds of insets
    // must scale to equal numbers.
    EXPECT_DOUBLE_EQ(scaledDirectional.leading, scaled.left);
    EXPECT_DOUBLE_EQ(scaledDirectional.trailing, scaled.right);
    const CoreGraphics::CGSize size = TesselAppBase::scaledSize(metrics, {10, 20}, larger);
    EXPECT_DOUBLE_EQ(size.width, metrics.scaledValue(10, larger));
    EXPECT_DOUBLE_EQ(size.height, metrics.scaledValue(20, larger));
}

// From version 13 the size class no longer matters. Below it, only a regular width gives a page
// sheet; compact and unspecified both give the custom style, so 12 with unspecified is custom
// while 17 with unspecified is a page sheet.
TEST(PresentationStyleTest, PageSheetFromVersion13ElseByHorizontalSizeClass) {
    using Style = UIKit::UIModalPresentationStyle;
    using SizeClass = UIKit::UIUserInterfaceSizeClass;
    struct Case {
        int64_t majorVersion;
        SizeClass sizeClass;
        Style style;
    };
    const Case cases[] = {
        {12, SizeClass::regular, Style::pageSheet},   {12, SizeClass::compact, Style::custom},
        {12, SizeClass::unspecified, Style::custom},  {13, SizeClass::compact, Style::pageSheet},
        {17, SizeClass::unspecified, Style::pageSheet},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case sees its own version and none leaks into
        // the next.
        const Foundation::Testing::ScopedOperatingSystemVersion version({c.majorVersion, 0, 0});
        UIKit::UITraitCollection traits;
        traits.horizontalSizeClass = c.sizeClass;
        EXPECT_EQ(TesselAppBase::UIModalPresentationStyle::preferredStyle(traits), c.style)
            << "iOS " << c.majorVersion << " size class " << int(c.sizeClass);
    }
}

} // namespace
