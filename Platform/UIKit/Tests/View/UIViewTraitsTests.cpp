/*
 * Checks what a view takes from its surroundings (traits, tint, layout direction, safe area
 * insets) and how often it is told that one of them changed. TraitView records the change hooks as
 * they fire; the tests build small view trees, alter a window or move a subtree, then compare both
 * the resulting values and the number of hook calls. Counts matter as much as values, since a
 * repeated or needless announcement is a failure too. Windows and views are built anew in each
 * test, but the application layout direction is set without a window, so the test that changes it
 * has to put it back.
 */
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Traits/ApplicationLayoutDirection.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIColor;
using UIKit::UIContentSizeCategory;
using UIKit::UISemanticContentAttribute;
using UIKit::UITraitCollection;
using UIKit::UITraitEnvironmentLayoutDirection;
using UIKit::UIUserInterfaceLayoutDirection;
using UIKit::UIUserInterfaceStyle;
using UIKit::UIView;
using UIKit::UIWindow;
using UIKit::make;

class TraitView : public UIView {
public:
    using UIView::UIView;
    // Reads the current traits inside the hook on purpose: the old ones arrive as the argument, so
    // seenCategory shows whether the new ones were already in place when the hook ran.
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override {
        previousTraits.push_back(previous);
        seenCategory.push_back(traitCollection().preferredContentSizeCategory);
    }
    void tintColorDidChange() override { ++tintChanges; }
    void safeAreaInsetsDidChange() override { ++safeAreaChanges; }

    // Grows in step with seenCategory, one entry per call, so the same index in both describes the
    // same change and the size is the number of calls.
    std::vector<std::optional<UITraitCollection>> previousTraits;
    std::vector<UIContentSizeCategory> seenCategory;
    int tintChanges = 0;
    int safeAreaChanges = 0;
};

TEST(UIViewTraitsTests, AContentSizeChangeReachesEveryViewOnce) {
    auto window = make<UIWindow>(CGRect{0, 0, 320, 640});
    auto root = make<TraitView>();
    auto a = make<TraitView>(), b = make<TraitView>(), c = make<TraitView>();
    window->addSubview(root);
    root->addSubview(a);
    a->addSubview(b);
    root->addSubview(c);
    // The window's traits are the device's, so joining it changed nothing.
    for (TraitView* v : {root.get(), a.get(), b.get(), c.get()}) EXPECT_TRUE(v->previousTraits.empty());

    UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::accessibilityLarge});
    for (TraitView* v : {root.get(), a.get(), b.get(), c.get()}) {
        // An ASSERT, because the lines below index entry 0, which must not be touched when the
        // hook never ran.
        ASSERT_EQ(v->previousTraits.size(), 1u);
        EXPECT_EQ(v->previousTraits[0]->preferredContentSizeCategory, UIContentSizeCategory::large);
        EXPECT_EQ(v->seenCategory[0], UIContentSizeCategory::accessibilityLarge);
        // Only the category changed.
        EXPECT_EQ(v->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
    }
    // The same traits again are no change.
    UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::accessibilityLarge});
    EXPECT_EQ(b->previousTraits.size(), 1u);
}

TEST(UIViewTraitsTests, AViewMovedBetweenWindowsSeesTheNewTraits) {
    auto light = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto dark = make<UIWindow>(CGRect{0, 0, 100, 100});
    // Set before any view joins, so the one change counted below can only come from the move.
    UIKit::Testing::setTraits(*dark, {.userInterfaceStyle = UIUserInterfaceStyle::dark});
    auto view = make<TraitView>();
    auto child = make<TraitView>();
    view->addSubview(child);
    light->addSubview(view);
    EXPECT_TRUE(view->previousTraits.empty());

    // The view moves straight from one window to the other without being removed first. One entry
    // per view means the move is announced as a single step from light to dark, and the child is
    // told as well as the view that moved.
    dark->addSubview(view);
    ASSERT_EQ(view->previousTraits.size(), 1u);
    ASSERT_EQ(child->previousTraits.size(), 1u);
    EXPECT_EQ(child->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    EXPECT_EQ(child->previousTraits[0]->userInterfaceStyle, UIUserInterfaceStyle::light);

    // Out of a window the view keeps its last traits.
    view->removeFromSuperview();
    EXPECT_EQ(view->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    EXPECT_EQ(view->previousTraits.size(), 1u);
}

TEST(UIViewTraitsTests, ADynamicBackgroundIsResolvedAgainWhenTheAppearanceChanges) {
    auto black = UIColor::make(0, 0, 0, 1);
    auto white = UIColor::make(1, 1, 1, 1);
    auto dynamic = UIColor::dynamic([=](const UITraitCollection& t) {
        return t.userInterfaceStyle == UIUserInterfaceStyle::dark ? white : black;
    });
    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto view = make<UIView>();
    window->addSubview(view);
    view->setBackgroundColor(dynamic);
    // The layer holds a plain resolved colour, so it goes stale when the style changes unless the
    // view resolves the dynamic one again.
    EXPECT_EQ(view->layer().backgroundColor(), black->cgColor());
    UIKit::Testing::setTraits(*window, {.userInterfaceStyle = UIUserInterfaceStyle::dark});
    EXPECT_EQ(view->layer().backgroundColor(), white->cgColor());
    // The view still returns the dynamic colour, not the white it resolved to; without it a later
    // change could not be resolved.
    EXPECT_EQ(view->backgroundColor(), dynamic);
}

TEST(UIViewTraitsTests, TintIsInheritedAndItsChangesAreAnnounced) {
    auto root = make<TraitView>();
    auto middle = make<TraitView>();
    auto leaf = make<TraitView>();
    auto own = make<TraitView>();
    root->addSubview(middle);
    middle->addSubview(leaf);
    middle->addSubview(own);
    const auto red = UIColor::make(1, 0, 0, 1);
    const auto green = UIColor::make(0, 1, 0, 1);
    own->setTintColor(green);
    EXPECT_EQ(own->tintChanges, 1);

    // The default is the system blue.
    double r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(leaf->tintColor()->getRed(r, g, b, a));
    EXPECT_DOUBLE_EQ(b, 1);
    EXPECT_NEAR(g, 122.0 / 255.0, 1e-12);

    root->setTintColor(red);
    EXPECT_EQ(leaf->tintColor(), red);
    EXPECT_EQ(own->tintColor(), green);
    EXPECT_EQ(root->tintChanges, 1);
    EXPECT_EQ(middle->tintChanges, 1);
    EXPECT_EQ(leaf->tintChanges, 1);
    EXPECT_EQ(own->tintChanges, 1) << "a view with its own tint keeps it";

    // Setting an equal colour changes nothing.
    root->setTintColor(UIColor::make(1, 0, 0, 1));
    // The colour set above is a new object with the same components as red, so the comparison has
    // to be by value and not by pointer.
    EXPECT_EQ(leaf->tintChanges, 1);

    // Moving to a superview with another tint is a change; with the same tint it is not.
    auto elsewhere = make<UIView>();
    elsewhere->setTintColor(green);
    elsewhere->addSubview(middle);
    // Adding middle here takes it away from root, so its inherited tint goes from red to green and
    // the count from 1 to 2; leaf follows through middle.
    EXPECT_EQ(middle->tintChanges, 2);
    EXPECT_EQ(leaf->tintChanges, 2);
    EXPECT_EQ(leaf->tintColor(), green);
    auto sameTint = make<UIView>();
    sameTint->setTintColor(green);
    sameTint->addSubview(middle);
    EXPECT_EQ(leaf->tintChanges, 2);
}

TEST(UIViewTraitsTests, LayoutDirectionComesFromTheAttributeOrTheTraits) {
    using A = UISemanticContentAttribute;
    using D = UIUserInterfaceLayoutDirection;
    struct Case {
        A attribute;
        D application;
        D expected;
    };
    // Where the attribute should decide alone, the application direction is the opposite of the
    // expected one, so a result that merely copied the application's would fail.
    const Case cases[] = {
        {A::unspecified, D::leftToRight, D::leftToRight}, {A::unspecified, D::rightToLeft, D::rightToLeft},
        {A::playback, D::rightToLeft, D::leftToRight},    {A::spatial, D::rightToLeft, D::leftToRight},
        {A::forceLeftToRight, D::rightToLeft, D::leftToRight}, {A::forceRightToLeft, D::leftToRight, D::rightToLeft},
    };
    for (const Case& c : cases) {
        UIKit::detail::setApplicationLayoutDirection(c.application);
        EXPECT_EQ(UIView::userInterfaceLayoutDirection(c.attribute), c.expected) << int(c.attribute);
    }
    // Restores left to right, which the checks below and later tests in the same process would
    // otherwise not start from.
    UIKit::detail::setApplicationLayoutDirection(D::leftToRight);

    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto view = make<UIView>();
    window->addSubview(view);
    EXPECT_EQ(view->effectiveUserInterfaceLayoutDirection(), D::leftToRight);
    // The application stays left to right here, so a right to left result can only come from the
    // window's traits.
    UIKit::Testing::setTraits(*window, {.layoutDirection = UITraitEnvironmentLayoutDirection::rightToLeft});
    EXPECT_EQ(view->effectiveUserInterfaceLayoutDirection(), D::rightToLeft);
    view->setSemanticContentAttribute(A::forceLeftToRight);
    EXPECT_EQ(view->effectiveUserInterfaceLayoutDirection(), D::leftToRight);
    view->setSemanticContentAttribute(A::unspecified);

    // Directional margins resolve leading and trailing by that direction.
    view->setDirectionalLayoutMargins({1, 2, 3, 4});
    // Right to left puts leading on the right: leading 2 becomes right and trailing 4 becomes
    // left, giving top 1, left 4, bottom 3, right 2.
    EXPECT_EQ(view->layoutMargins(), (UIKit::UIEdgeInsets{1, 4, 3, 2}));
    view->setLayoutMargins({5, 6, 7, 8});
    // The reverse mapping: right 8 is read as leading and left 6 as trailing.
    EXPECT_EQ(view->directionalLayoutMargins(), (UIKit::NSDirectionalEdgeInsets{5, 8, 7, 6}));
    EXPECT_EQ(make<UIView>()->layoutMargins(), (UIKit::UIEdgeInsets{8, 8, 8, 8}));
}

TEST(UIViewTraitsTests, SafeAreaInsetsAreTheWindowsInsetsThatOverlapTheView) {
    auto window = make<UIWindow>(CGRect{0, 0, 400, 800});
    auto full = make<TraitView>(CGRect{0, 0, 400, 800});
    auto middle = make<TraitView>(CGRect{0, 100, 400, 600});
    auto top = make<TraitView>(CGRect{0, 0, 400, 30});
    window->addSubview(full);
    window->addSubview(middle);
    full->addSubview(top);
    EXPECT_EQ(full->safeAreaInsets(), UIKit::UIEdgeInsets::zero());

    UIKit::Testing::setSafeAreaInsets(*window, {47, 0, 34, 10});
    EXPECT_EQ(window->safeAreaInsets(), (UIKit::UIEdgeInsets{47, 0, 34, 10}));
    EXPECT_EQ(full->safeAreaInsets(), (UIKit::UIEdgeInsets{47, 0, 34, 10}));
    // The view spans y 100 to 700. The top inset ends at 47 and the bottom one starts at 800 - 34
    // = 766, so neither reaches it; the right inset of 10 does, as the view is as wide as the
    // window.
    EXPECT_EQ(middle->safeAreaInsets(), (UIKit::UIEdgeInsets{0, 0, 0, 10}));
    // Never more than the view itself.
    EXPECT_EQ(top->safeAreaInsets(), (UIKit::UIEdgeInsets{30, 0, 0, 10}));
    // Two or more edges changed at once but count as one call, and joining the window while its
    // insets were zero added none.
    EXPECT_EQ(full->safeAreaChanges, 1);
    EXPECT_EQ(middle->safeAreaChanges, 1);

    // Out of the window, nothing is unsafe.
    middle->removeFromSuperview();
    EXPECT_EQ(middle->safeAreaInsets(), UIKit::UIEdgeInsets::zero());
    // Losing the right inset of 10 is the second change.
    EXPECT_EQ(middle->safeAreaChanges, 2);
}

} // namespace
