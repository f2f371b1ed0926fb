/*
 * Gives the constraint code input it has to refuse, and takes views and guides away while
 * constraints still refer to them. With an AssertionRecorder in scope a refusal is collected as a
 * message and the test goes on to check the state left behind; without one the same refusal ends
 * the process, which the death test uses. The later tests hold constraints longer than their items
 * and check that these become inactive instead of keeping the items alive.
 */
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using CoreGraphics::CGRect;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutPriority;
using UIKit::UIView;
using UIKit::make;

// No recorder is in scope, so activation ends the child process that EXPECT_DEATH starts. The
// expected text is a regular expression: addresses are matched as hex digits, and the literal dots
// and question mark are escaped. GoogleTest runs suites whose name ends in DeathTest before the
// others.
TEST(ConstraintBadInputDeathTest, NoCommonAncestorNamesBothViews) {
    auto a = make<UIView>();
    auto b = make<UIView>();
    auto constraint = a->leadingAnchor()->constraintEqualTo(b->leadingAnchor());
    EXPECT_DEATH(constraint->setActive(true),
                 "Unable to activate constraint with anchors <NSLayoutXAxisAnchor:0x[0-9a-f]+ \"UIView:0x[0-9a-f]+\\.leading\"> "
                 "and <NSLayoutXAxisAnchor:0x[0-9a-f]+ \"UIView:0x[0-9a-f]+\\.leading\"> because they have no common "
                 "ancestor\\.  Does the constraint or its anchors reference items in different view hierarchies\\?  "
                 "That's illegal\\.");
}

TEST(ConstraintBadInput, NoCommonAncestorLeavesTheConstraintInactive) {
    // Has to exist before the refused call, or the assertion would end the process.
    Base::Testing::AssertionRecorder recorder;
    auto a = make<UIView>();
    auto b = make<UIView>();
    auto constraint = a->topAnchor()->constraintEqualTo(b->bottomAnchor());
    constraint->setActive(true);
    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_FALSE(constraint->isActive());
    // The refused constraint must not stay behind in either form: not flagged active, and not
    // listed on the view.
    EXPECT_TRUE(a->constraints().empty());
}

TEST(ConstraintBadInput, NonFiniteConstantsAreRefused) {
    Base::Testing::AssertionRecorder recorder;
    auto root = make<UIView>(CGRect{0, 0, 100, 100});
    auto child = make<UIView>();
    root->addSubview(child);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto width = child->widthAnchor()->constraintEqualToConstant(40);
    // Creation has no earlier value to fall back on, so the constant becomes 0, while
    // setConstant() below keeps the old 40.
    auto made = child->heightAnchor()->constraintEqualToConstant(NAN);
    EXPECT_EQ(made->constant(), 0) << "made with a non-finite constant: 0 instead";
    NSLayoutConstraint::activate({width, made});
    for (double bad : {NAN, INFINITY, -INFINITY}) width->setConstant(bad);
    EXPECT_EQ(width->constant(), 40);
    root->layoutIfNeeded();
    // Only the size is checked, since no constraint fixes the child's position. The height is the
    // 0 that replaced NAN.
    EXPECT_EQ(child->frame().size, (CoreGraphics::CGSize{40, 0}));
    // One message comes from creating the height constraint and three from the loop, so index 1
    // below is the first refused setConstant().
    EXPECT_EQ(recorder.messages().size(), 4u);
    EXPECT_NE(recorder.messages()[1].find("NSLayoutConstraint constant is not finite!  That's illegal."), std::string::npos);
}

TEST(ConstraintBadInput, RequiredToOptionalOnAnActiveConstraintIsRefused) {
    Base::Testing::AssertionRecorder recorder;
    auto view = make<UIView>();
    auto width = view->widthAnchor()->constraintEqualToConstant(40);
    width->setPriority(UILayoutPriority(999)); // inactive: allowed
    width->setPriority(UILayoutPriority::required());
    width->setActive(true);
    // The same change that passed while inactive is refused now, and the priority stays at 1000.
    width->setPriority(UILayoutPriority(999));
    EXPECT_EQ(width->priority(), UILayoutPriority::required());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0],
              "Mutating a priority from required to not on an installed constraint (or vice-versa) is not supported.  "
              "You passed priority 999 and the existing priority was 1000.");
}

// Removing a view cuts only the constraints that cross the cut; those wholly inside the removed
// tree stay active and keep working.
TEST(ConstraintBadInput, RemovingAViewDeactivatesItsConstraintsToTheOutside) {
    auto root = make<UIView>(CGRect{0, 0, 100, 100});
    auto child = make<UIView>();
    auto grandchild = make<UIView>();
    root->addSubview(child);
    child->addSubview(grandchild);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    grandchild->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto toRoot = grandchild->leadingAnchor()->constraintEqualTo(root->leadingAnchor(), 5);
    auto inside = grandchild->topAnchor()->constraintEqualTo(child->topAnchor(), 3);
    auto own = child->widthAnchor()->constraintEqualToConstant(50);
    NSLayoutConstraint::activate({toRoot, inside, own});
    // Only toRoot needs root as the common ancestor, so it is the one constraint listed there; the
    // other two belong lower down.
    EXPECT_EQ(root->constraints().size(), 1u);
    root->layoutIfNeeded();

    child->removeFromSuperview();
    EXPECT_FALSE(toRoot->isActive());
    EXPECT_TRUE(inside->isActive());
    EXPECT_TRUE(own->isActive());
    EXPECT_TRUE(root->constraints().empty());

    // The removed tree still lays out on its own.
    child->layoutIfNeeded();
    // The width of 50 comes from own and the y of 3 from inside, both still solved without root.
    EXPECT_EQ(child->bounds().size.width, 50);
    EXPECT_EQ(grandchild->frame().origin.y, 3);

    // A constraint that outlives its views is inactive and harmless.
    std::weak_ptr<UIView> gone = grandchild;
    grandchild->removeFromSuperview();
    grandchild.reset();
    // The test still holds toRoot and inside, so the expiry shows that a constraint does not own
    // the views it refers to.
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(inside->isActive());
    // No recorder is in scope, so this also shows that activating a constraint with a dead item is
    // ignored without an assertion.
    inside->setActive(true);
    EXPECT_FALSE(inside->isActive());
    EXPECT_EQ(inside->firstAnchor(), nullptr);
}

// A guide the system attaches (as a scroll view attaches its own), inset 10 on every side.
class InsetGuide : public UIKit::UILayoutGuide {
public:
    // The caller gets the owning pointer and has to keep it: the test below shows that the view
    // does not keep the guide alive.
    static std::shared_ptr<InsetGuide> attach(const std::shared_ptr<UIView>& view) {
        auto guide = std::make_shared<InsetGuide>();
        guide->attachToOwningView(view);
        return guide;
    }
    // These insets give the guide its frame without constraints of its own: in a 100 x 100 view,
    // 10 on each side leaves {10, 10, 80, 80}.
    std::optional<UIKit::UIEdgeInsets> systemInsets() const override { return UIKit::UIEdgeInsets{10, 10, 10, 10}; }
};

TEST(ConstraintBadInput, AGuideThatGoesBeforeItsViewTakesItsConstraintsWithIt) {
    auto root = make<UIView>(CGRect{0, 0, 100, 100});
    auto child = make<UIView>();
    root->addSubview(child);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto guide = InsetGuide::attach(root);
    auto pin = child->topAnchor()->constraintEqualTo(guide->topAnchor());
    // The leading constraint is not kept in a variable, so only pin can be checked after the guide
    // is gone.
    NSLayoutConstraint::activate({pin, child->leadingAnchor()->constraintEqualTo(guide->leadingAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(child->frame().origin, (CoreGraphics::CGPoint{10, 10}));
    EXPECT_EQ(guide->layoutFrame(), (CGRect{10, 10, 80, 80}));

    // This drops the last owner of the guide, and pin has to be inactive right away, before
    // another layout pass.
    guide.reset();
    EXPECT_FALSE(pin->isActive());
    // Forces a real pass, so that anything still referring to the dead guide would be used here.
    root->setNeedsLayout();
    root->layoutIfNeeded();
    root.reset(); // and the view's own teardown finds nothing of the guide left
}

} // namespace
