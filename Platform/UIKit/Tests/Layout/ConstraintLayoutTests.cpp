/*
 * Solves small constraint systems and compares the resulting frames with values worked out by
 * hand. Most tests follow one path: build a root and a child, turn off mask translation on the
 * child, activate constraints, run layoutIfNeeded() and read frames. A table covers single passes,
 * with priorities and inequalities among them; the separate tests then change a constant,
 * priority, trait, margin or frame and lay out again to show that the change is picked up.
 * Priorities are set before activation wherever a constraint moves from required to optional,
 * because that step is refused on an active one.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Tests/Layout/Support/SizedView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutPriority;
using UIKit::UIView;
using UIKit::make;
using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

// Returns the constraint it was given, so a priority can be set inside an initializer list. It is
// meant for constraints not yet activated: a new one is required, and lowering it once active
// would be refused.
std::shared_ptr<NSLayoutConstraint> at(std::shared_ptr<NSLayoutConstraint> c, float priority) {
    c->setPriority(UILayoutPriority(priority));
    return c;
}

// A 320 x 480 root (its frame fixed by autoresizing-mask constraints) with one constrained child.
struct Tree {
    std::shared_ptr<UIView> root = make<UIView>(CGRect{0, 0, 320, 480});
    std::shared_ptr<UIView> child = make<UIView>();
    // With translation left on, the child's zero frame would itself become constraints and compete
    // with the ones under test.
    Tree() {
        root->addSubview(child);
        child->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
};

// One row of the table. The constraints are built by a function because the views do not exist
// when the table is registered; each run passes in its own fresh tree. The name becomes part of
// the test name, so it has to be unique and made of letters, digits or underscores.
struct SmallLayout {
    std::string name;
    std::function<Constraints(UIView& root, UIView& child)> constraints;
    CGRect expected;
};

class SmallLayouts : public testing::TestWithParam<SmallLayout> {};

// The root is checked as well, because a solver could otherwise satisfy a row by resizing or
// moving the root instead of the child.
TEST_P(SmallLayouts, SolveToTheHandWorkedFrame) {
    Tree tree;
    NSLayoutConstraint::activate(GetParam().constraints(*tree.root, *tree.child));
    tree.root->layoutIfNeeded();
    EXPECT_EQ(tree.child->frame(), GetParam().expected);
    EXPECT_EQ(tree.root->frame(), (CGRect{0, 0, 320, 480})) << "a translating root keeps its frame";
}

// The final lambda names each case after its row, so a failure shows the layout and not an index.
INSTANTIATE_TEST_SUITE_P(
    Constraints, SmallLayouts,
    testing::Values(
        SmallLayout{"EdgesPinnedWithInsets",
                    [](UIView& r, UIView& c) {
                        // Trailing and bottom insets are negative because the constant is added to
                        // the root's far edge: 320 - 10 = 310 on the right gives a width of 300,
                        // and 480 - 20 = 460 at the bottom gives a height of 440.
                        return Constraints{c.leadingAnchor()->constraintEqualTo(r.leadingAnchor(), 10),
                                           c.trailingAnchor()->constraintEqualTo(r.trailingAnchor(), -10),
                                           c.topAnchor()->constraintEqualTo(r.topAnchor(), 20),
                                           c.bottomAnchor()->constraintEqualTo(r.bottomAnchor(), -20)};
                    },
                    {10, 20, 300, 440}},
        SmallLayout{"Centred",
                    [](UIView& r, UIView& c) {
                        // The centre lies at x = 160 and y = 240 + 10 = 250. Taking off half of
                        // 100 x 50 gives the origin {110, 225}.
                        return Constraints{c.centerXAnchor()->constraintEqualTo(r.centerXAnchor()),
                                           c.centerYAnchor()->constraintEqualTo(r.centerYAnchor(), 10),
                                           c.widthAnchor()->constraintEqualToConstant(100),
                                           c.heightAnchor()->constraintEqualToConstant(50)};
                    },
                    {110, 225, 100, 50}},
        SmallLayout{"AspectRatioFromTheWidth",
                    [](UIView& r, UIView& c) {
                        // The multiplier applies before the constant: 320 * 0.5 + 40 = 200. The
                        // height then depends on the child's own width, 200 * 0.75 = 150.
                        return Constraints{c.leftAnchor()->constraintEqualTo(r.leftAnchor()),
                                           c.topAnchor()->constraintEqualTo(r.topAnchor()),
                                           c.widthAnchor()->constraintEqualTo(r.widthAnchor(), 0.5, 40),
                                           c.heightAnchor()->constraintEqualTo(c.widthAnchor(), 0.75, 0)};
                    },
                    {0, 0, 200, 150}},
        SmallLayout{"RequiredMinimumBeats999Maximum",
                    [](UIView& r, UIView& c) {
                        // At least 300 and at most 200 cannot both hold. The minimum is required,
                        // so the maximum at 999 gives way and the width is 300.
                        return Constraints{c.leadingAnchor()->constraintEqualTo(r.leadingAnchor()),
                                           c.topAnchor()->constraintEqualTo(r.topAnchor()),
                                           c.heightAnchor()->constraintEqualToConstant(10),
                                           c.widthAnchor()->constraintGreaterThanOrEqualToConstant(300),
                                           at(c.widthAnchor()->constraintLessThanOrEqualToConstant(200), 999)};
                    },
                    {0, 0, 300, 10}},
        SmallLayout{"Priority750Beats250",
                    [](UIView& r, UIView& c) {
                        // The limit of 150 is met first. The wish for 250 cannot be met then, but
                        // it still pulls the width as close as it can, to 150 and not to something
                        // smaller.
                        return Constraints{c.leadingAnchor()->constraintEqualTo(r.leadingAnchor()),
                                           c.topAnchor()->constraintEqualTo(r.topAnchor()),
                                           c.heightAnchor()->constraintEqualToConstant(10),
                                           at(c.widthAnchor()->constraintEqualToConstant(250), 250),
                                           at(c.widthAnchor()->constraintLessThanOrEqualToConstant(150), 750)};
                    },
                    {0, 0, 150, 10}},
        SmallLayout{"Priority999NeverTradedForMany750s",
                    [](UIView& r, UIView& c) {
                        // Priorities are ranked, not summed. Three constraints at 750 all ask for
                        // 180 or more, yet the single one at 999 holds the width at 100.
                        return Constraints{c.leadingAnchor()->constraintEqualTo(r.leadingAnchor()),
                                           c.topAnchor()->constraintEqualTo(r.topAnchor()),
                                           c.heightAnchor()->constraintEqualToConstant(10),
                                           at(c.widthAnchor()->constraintEqualToConstant(100), 999),
                                           at(c.widthAnchor()->constraintEqualToConstant(200), 750),
                                           at(c.widthAnchor()->constraintGreaterThanOrEqualToConstant(190), 750),
                                           at(c.widthAnchor()->constraintGreaterThanOrEqualToConstant(180), 750)};
                    },
                    {0, 0, 100, 10}},
        SmallLayout{"InequalityWithinTheRootAtRequired",
                    [](UIView& r, UIView& c) {
                        // The trailing edge may reach 320 - 20 = 300 at most, so with a width of
                        // 100 the leading edge stops at 200. The optional wish for 250 gets as
                        // near as that. The y is 480 - 30 = 450.
                        return Constraints{c.trailingAnchor()->constraintLessThanOrEqualTo(r.trailingAnchor(), -20),
                                           at(c.leadingAnchor()->constraintEqualTo(r.leadingAnchor(), 250), 250),
                                           c.widthAnchor()->constraintEqualToConstant(100),
                                           c.bottomAnchor()->constraintEqualTo(r.bottomAnchor()),
                                           c.heightAnchor()->constraintEqualToConstant(30)};
                    },
                    {200, 450, 100, 30}}),
    [](const testing::TestParamInfo<SmallLayout>& param) { return param.param.name; });

// The sibling hangs on the child's bottom and trailing edges, so a change to the child's top must
// reach it through the chain, while x positions and sizes stay put.
TEST(ConstraintLayout, AConstantChangeMovesOnlyWhatDependsOnIt) {
    Tree tree;
    auto sibling = make<UIView>();
    tree.root->addSubview(sibling);
    sibling->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto top = tree.child->topAnchor()->constraintEqualTo(tree.root->topAnchor(), 10);
    NSLayoutConstraint::activate({tree.child->leadingAnchor()->constraintEqualTo(tree.root->leadingAnchor()), top,
                                  tree.child->widthAnchor()->constraintEqualToConstant(100),
                                  tree.child->heightAnchor()->constraintEqualToConstant(40),
                                  sibling->topAnchor()->constraintEqualTo(tree.child->bottomAnchor(), 8),
                                  sibling->leadingAnchor()->constraintEqualTo(tree.child->trailingAnchor()),
                                  sibling->widthAnchor()->constraintEqualToConstant(20),
                                  sibling->heightAnchor()->constraintEqualToConstant(20)});
    tree.root->layoutIfNeeded();
    // The y is 10 + 40 + 8 = 58: top constant, child height, gap. The x is the child's trailing
    // edge at 100.
    EXPECT_EQ(sibling->frame(), (CGRect{100, 58, 20, 20}));

    // The constraint is changed while active and needs no new activation. The sibling's y becomes
    // 30 + 40 + 8 = 78.
    top->setConstant(30);
    EXPECT_TRUE(tree.root->needsLayout()) << "a constant change asks for a pass";
    tree.root->layoutIfNeeded();
    EXPECT_EQ(tree.child->frame(), (CGRect{0, 30, 100, 40}));
    EXPECT_EQ(sibling->frame(), (CGRect{100, 78, 20, 20}));
    EXPECT_TRUE(top->isActive());
}

// Both widths stay below required throughout, which is why the priority may change while the
// constraint is active. At 250 against 500 the narrow one wins; at 750 against 500 the wide one
// does.
TEST(ConstraintLayout, AnOptionalPriorityChangeReordersTheOutcome) {
    Tree tree;
    auto wide = at(tree.child->widthAnchor()->constraintEqualToConstant(200), 250);
    auto narrow = at(tree.child->widthAnchor()->constraintEqualToConstant(100), 500);
    NSLayoutConstraint::activate({tree.child->leadingAnchor()->constraintEqualTo(tree.root->leadingAnchor()),
                                  tree.child->topAnchor()->constraintEqualTo(tree.root->topAnchor()),
                                  tree.child->heightAnchor()->constraintEqualToConstant(10), wide, narrow});
    tree.root->layoutIfNeeded();
    EXPECT_EQ(tree.child->frame().size.width, 100);
    wide->setPriority(UILayoutPriority(750));
    tree.root->layoutIfNeeded();
    EXPECT_EQ(tree.child->frame().size.width, 200);
}

TEST(ConstraintLayout, AConflictIsLoggedOnceAndBroken) {
    // In place before the tree is laid out, so that it catches the conflict's log record.
    Foundation::Testing::RecordingLogSink log;
    Tree tree;
    // Two required widths that cannot both hold. The first one listed is kept and the second is
    // broken.
    auto first = tree.child->widthAnchor()->constraintEqualToConstant(100);
    auto second = tree.child->widthAnchor()->constraintEqualToConstant(200);
    second->setIdentifier("too-wide");
    NSLayoutConstraint::activate({tree.child->leadingAnchor()->constraintEqualTo(tree.root->leadingAnchor()),
                                  tree.child->topAnchor()->constraintEqualTo(tree.root->topAnchor()),
                                  tree.child->heightAnchor()->constraintEqualToConstant(10), first, second});
    tree.root->layoutIfNeeded();
    // A second, forced pass over the same conflict, to show that it is not logged again.
    tree.root->setNeedsLayout();
    tree.root->layoutIfNeeded();

    const auto records = log.records("UIKit", "LayoutConstraints");
    // Stops the test here if the count is wrong, since the checks below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].message.find("Unable to simultaneously satisfy constraints"), std::string::npos);
    EXPECT_NE(records[0].message.find(first->debugDescription()), std::string::npos) << records[0].message;
    // Described as it was when it was being activated.
    std::string broken = second->debugDescription();
    // The description now ends with an active marker that the logged text lacks, so the marker is
    // cut before comparing. If the marker were absent, find() would return npos and replace()
    // would throw, failing the test.
    broken.replace(broken.find("   (active)>"), std::string::npos, ">");
    EXPECT_NE(records[0].message.find("Will attempt to recover by breaking constraint \n" + broken), std::string::npos)
        << records[0].message;
    EXPECT_TRUE(second->isActive()) << "a broken constraint stays active";
    EXPECT_EQ(tree.child->frame(), (CGRect{0, 0, 100, 10})) << "the layout stays usable";

    // Once the other side goes, the broken one (held at 999) takes over.
    first->setActive(false);
    tree.root->layoutIfNeeded();
    EXPECT_EQ(tree.child->frame().size.width, 200);
    // Still the one record from the start: with the first width gone there is no conflict left to
    // report.
    EXPECT_EQ(log.records("UIKit", "LayoutConstraints").size(), 1u);
}

// The same constraints are solved three times, with only the direction changing between passes.
// Left to right gives x = 10; right to left measures from the right edge, 320 - 10 - 100 = 210.
TEST(ConstraintLayout, LeadingAndTrailingFollowTheLayoutDirection) {
    auto window = make<UIKit::UIWindow>(CGRect{0, 0, 320, 480});
    auto child = make<UIView>();
    window->addSubview(child);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({child->leadingAnchor()->constraintEqualTo(window->leadingAnchor(), 10),
                                  child->widthAnchor()->constraintEqualToConstant(100),
                                  child->topAnchor()->constraintEqualTo(window->topAnchor()),
                                  child->heightAnchor()->constraintEqualToConstant(10)});
    window->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (CGRect{10, 0, 100, 10}));

    // This is a copy, so the new direction has no effect until it is handed back to the window.
    auto traits = window->environmentTraits();
    traits.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft;
    window->setEnvironmentTraits(traits);
    window->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (CGRect{210, 0, 100, 10})) << "leading is the right edge, constants point inward";

    // A view's own semantic attribute decides for its constraints.
    child->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceLeftToRight);
    window->layoutIfNeeded();
    // The window is still right to left; the child's own attribute alone brings it back to x = 10.
    EXPECT_EQ(child->frame(), (CGRect{10, 0, 100, 10}));
}

// Covers three kinds of guide in one system: the window's safe area, a view's margins and a plain
// spacer that takes part only through constraints.
TEST(ConstraintLayout, GuidesPlaceViewsAndReportTheirFrames) {
    auto window = make<UIKit::UIWindow>(CGRect{0, 0, 320, 480});
    // The order is top, left, bottom, right. The safe area is therefore 480 - 44 - 34 = 402 high
    // and starts at y = 44.
    window->setEnvironmentSafeAreaInsets({44, 0, 34, 0});
    auto view = make<UIView>();
    window->addSubview(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The order is top, leading, bottom, trailing, so with the default direction 12 is on the left
    // and 20 on the right.
    view->setDirectionalLayoutMargins({4, 12, 6, 20});
    auto content = make<UIView>();
    view->addSubview(content);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The spacer gets horizontal constraints only, so the checks below read just its x and width.
    auto spacer = std::make_shared<UIKit::UILayoutGuide>();
    window->addLayoutGuide(spacer);
    auto safe = window->safeAreaLayoutGuide();
    auto margins = view->layoutMarginsGuide();
    NSLayoutConstraint::activate({
        view->topAnchor()->constraintEqualTo(safe->topAnchor()),
        view->bottomAnchor()->constraintEqualTo(safe->bottomAnchor()),
        view->leadingAnchor()->constraintEqualTo(spacer->trailingAnchor()),
        view->trailingAnchor()->constraintEqualTo(window->trailingAnchor()),
        spacer->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
        spacer->widthAnchor()->constraintEqualToConstant(40),
        content->topAnchor()->constraintEqualTo(margins->topAnchor()),
        content->leadingAnchor()->constraintEqualTo(margins->leadingAnchor()),
        content->trailingAnchor()->constraintEqualTo(margins->trailingAnchor()),
        content->bottomAnchor()->constraintEqualTo(margins->bottomAnchor()),
    });
    window->layoutIfNeeded();
    // The spacer takes the first 40 points, which leaves 320 - 40 = 280 for the view; top and
    // bottom follow the safe area.
    EXPECT_EQ(view->frame(), (CGRect{40, 44, 280, 402}));
    // Relative to the view and not the window: 280 - 12 - 20 = 248 wide and 402 - 4 - 6 = 392
    // high. The margins guide reports its frame in the same coordinates.
    EXPECT_EQ(content->frame(), (CGRect{12, 4, 248, 392}));
    EXPECT_EQ(margins->layoutFrame(), (CGRect{12, 4, 248, 392}));
    EXPECT_EQ(safe->layoutFrame(), (CGRect{0, 44, 320, 402}));
    EXPECT_EQ(spacer->layoutFrame().origin.x, 0);
    EXPECT_EQ(spacer->layoutFrame().size.width, 40);

    // No constraint is touched here. The guide's edges move, and the content fills the whole 280 x
    // 402 view.
    view->setDirectionalLayoutMargins({0, 0, 0, 0});
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (CGRect{0, 0, 280, 402})) << "a margin change moves what hangs on the guide";
}

// A view that still translates its frame acts as fixed input for others. The badge's far edges sit
// 5 inside the panel, so its origin is 200 - 5 - 10 = 185 and 100 - 5 - 10 = 85, without the
// panel's own offset of {20, 30}.
TEST(ConstraintLayout, AutoresizingFramesOfTranslatingViewsAreConstraints) {
    auto root = make<UIView>(CGRect{0, 0, 320, 480});
    auto panel = make<UIView>(CGRect{20, 30, 200, 100}); // translates its frame
    root->addSubview(panel);
    auto badge = make<UIView>();
    panel->addSubview(badge);
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({badge->trailingAnchor()->constraintEqualTo(panel->trailingAnchor(), -5),
                                  badge->bottomAnchor()->constraintEqualTo(panel->bottomAnchor(), -5),
                                  badge->widthAnchor()->constraintEqualToConstant(10),
                                  badge->heightAnchor()->constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame(), (CGRect{20, 30, 200, 100}));
    EXPECT_EQ(badge->frame(), (CGRect{185, 85, 10, 10}));

    // Setting the frame directly has to replace the values taken from the old one: 100 - 5 - 10 =
    // 85 and 50 - 5 - 10 = 35.
    panel->setFrame({0, 0, 100, 50});
    root->layoutIfNeeded();
    EXPECT_EQ(badge->frame(), (CGRect{85, 35, 10, 10})) << "the new frame is re-read";
}

// The child's width constraint makes the solver run in this tree, so the test shows that a pass
// leaves an unconstrained sibling alone. The child's own frame is not checked, as its position and
// height are left open.
TEST(ConstraintLayout, ViewsWithoutConstraintsKeepTheirFrames) {
    Tree tree;
    auto free = make<UIView>(CGRect{7, 8, 9, 10});
    tree.root->addSubview(free);
    NSLayoutConstraint::activate({tree.child->widthAnchor()->constraintEqualToConstant(50)});
    tree.root->layoutIfNeeded();
    EXPECT_EQ(free->frame(), (CGRect{7, 8, 9, 10}));
}

} // namespace
