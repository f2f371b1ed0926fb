#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIView;
using UIKit::UIViewAutoresizing;
using UIKit::UIWindow;
using UIKit::make;

using Log = std::vector<std::string>;

class LayoutView : public UIView {
public:
    LayoutView(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void layoutSubviews() override {
        log_.push_back(name_);
        if (onLayout) onLayout();
    }
    std::function<void()> onLayout;

private:
    std::string name_;
    Log& log_;
};

class UIViewLayoutPassTests : public ::testing::Test {
protected:
    void SetUp() override { Dispatch::MainQueue::drain(); }
    void TearDown() override { Dispatch::MainQueue::drain(); }
};

TEST_F(UIViewLayoutPassTests, MarkedViewsLayOutTopDownFromTheOutermostMarkedAncestor) {
    Log log;
    auto root = make<LayoutView>("root", log);
    auto a = make<LayoutView>("a", log);
    auto b = make<LayoutView>("b", log);
    auto a1 = make<LayoutView>("a1", log);
    root->addSubview(a);
    root->addSubview(b);
    a->addSubview(a1);
    // New views start marked.
    a1->layoutIfNeeded();
    EXPECT_EQ(log, (Log{"root", "a", "a1", "b"}));

    log.clear();
    a1->layoutIfNeeded();
    EXPECT_TRUE(log.empty());

    // Marks below the receiver are laid out; the outermost marked ancestor is the start.
    a1->setNeedsLayout();
    b->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(log, (Log{"a1", "b"}));
    log.clear();
    a->setNeedsLayout();
    a1->setNeedsLayout();
    a1->layoutIfNeeded();
    EXPECT_EQ(log, (Log{"a", "a1"}));

    // A view marked during its parent's layoutSubviews lays out in the same pass.
    log.clear();
    a->onLayout = [&] { a1->setNeedsLayout(); };
    a->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(log, (Log{"a", "a1"}));
}

TEST_F(UIViewLayoutPassTests, TheMainQueueRunsOneCoalescedPassAtTheEndOfTheTurn) {
    Log log;
    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto other = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto view = make<LayoutView>("view", log);
    auto inOther = make<LayoutView>("other", log);
    auto detached = make<LayoutView>("detached", log);
    window->addSubview(view);
    other->addSubview(inOther);
    EXPECT_TRUE(log.empty()) << "nothing lays out inside the call";
    Dispatch::MainQueue::drain();
    EXPECT_EQ(log, (Log{"view", "other"}));

    log.clear();
    view->setNeedsLayout();
    view->setNeedsLayout();
    inOther->setNeedsLayout();
    detached->setNeedsLayout();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u) << "one pass for the whole burst";
    EXPECT_EQ(log, (Log{"view", "other"}));

    // A bounds size change marks the view; a move alone does not.
    log.clear();
    view->setFrame({10, 10, 0, 0});
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(log.empty());
    view->setFrame({10, 10, 20, 20});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(log, (Log{"view"}));

    // A detached view with a pending mark lays out once it joins a window.
    log.clear();
    window->addSubview(detached);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(log, (Log{"detached"}));
}

TEST_F(UIViewLayoutPassTests, AutoresizingMasksFollowTheSuperviewsSize) {
    using M = UIViewAutoresizing;
    struct Case {
        const char* name;
        UIViewAutoresizing mask;
        CGRect expected;
    };
    // A 100 x 100 superview grows to 200 x 160; the subview is at (10, 20) with size 40 x 30.
    const Case cases[] = {
        {"none", M::none(), {10, 20, 40, 30}},
        {"flexible width", M::flexibleWidth(), {10, 20, 140, 30}},
        {"flexible height", M::flexibleHeight(), {10, 20, 40, 90}},
        {"flexible left margin", M::flexibleLeftMargin(), {110, 20, 40, 30}},
        {"flexible right and bottom margins", M{M::flexibleRightMargin(), M::flexibleBottomMargin()}, {10, 20, 40, 30}},
        {"flexible top margin", M::flexibleTopMargin(), {10, 80, 40, 30}},
        // Margins of 10 and 50 share 100 as 1 : 5.
        {"both horizontal margins", M{M::flexibleLeftMargin(), M::flexibleRightMargin()}, {10 + 100.0 / 6, 20, 40, 30}},
        // Width 40 and right margin 50 share 100 as 4 : 5.
        {"width and right margin", M{M::flexibleWidth(), M::flexibleRightMargin()}, {10, 20, 40 + 400.0 / 9, 30}},
        {"fills", M{M::flexibleWidth(), M::flexibleHeight()}, {10, 20, 140, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = make<UIView>(CGRect{0, 0, 100, 100});
        auto child = make<UIView>(CGRect{10, 20, 40, 30});
        child->setAutoresizingMask(c.mask);
        parent->addSubview(child);
        parent->setBounds({0, 0, 200, 160});
        const CGRect f = child->frame();
        EXPECT_NEAR(f.origin.x, c.expected.origin.x, 1e-9);
        EXPECT_NEAR(f.origin.y, c.expected.origin.y, 1e-9);
        EXPECT_NEAR(f.size.width, c.expected.size.width, 1e-9);
        EXPECT_NEAR(f.size.height, c.expected.size.height, 1e-9);
    }

    // Off when the superview does not resize its subviews, and shrinking works the same way.
    auto parent = make<UIView>(CGRect{0, 0, 100, 100});
    auto child = make<UIView>(CGRect{0, 0, 100, 100});
    child->setAutoresizingMask(M::flexibleWidth());
    parent->addSubview(child);
    parent->setAutoresizesSubviews(false);
    parent->setFrame({0, 0, 50, 50});
    EXPECT_EQ(child->frame().size, (CGSize{100, 100}));
    parent->setAutoresizesSubviews(true);
    parent->setFrame({0, 0, 20, 20});
    EXPECT_EQ(child->frame().size, (CGSize{70, 100}));
    // The width never goes below zero; a negative superview width is standardised first.
    child->setFrame({0, 0, 5, 5});
    parent->setFrame({0, 0, 0, 20});
    EXPECT_EQ(child->frame().size.width, 0);
    parent->setFrame({0, 0, -30, 20});
    EXPECT_EQ(child->frame().size.width, 30);
}

TEST_F(UIViewLayoutPassTests, AViewRemovedDuringItsOwnLayoutLeavesThePassCleanly) {
    Log log;
    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto parent = make<LayoutView>("parent", log);
    auto first = make<LayoutView>("first", log);
    auto leaving = make<LayoutView>("leaving", log);
    auto leavingChild = make<LayoutView>("leavingChild", log);
    auto last = make<LayoutView>("last", log);
    window->addSubview(parent);
    parent->addSubview(first);
    parent->addSubview(leaving);
    parent->addSubview(last);
    leaving->addSubview(leavingChild);
    std::weak_ptr<UIView> weakLeaving = leaving;
    UIView* self = leaving.get();
    leaving->onLayout = [self] { self->removeFromSuperview(); };
    leaving.reset(); // only the tree (and the pass) hold it now

    Dispatch::MainQueue::drain();
    // Its siblings after it still lay out; its own subtree left with it. The removal marks the
    // parent, which lays out again in the same pass.
    EXPECT_EQ(log, (Log{"parent", "first", "leaving", "last", "parent"}));
    EXPECT_TRUE(weakLeaving.expired()) << "the pass does not keep it";
    EXPECT_EQ(parent->subviews().size(), 2u);
    EXPECT_FALSE(parent->needsLayout());

    // A parent that removes a child during its layout: the child is not laid out.
    log.clear();
    parent->onLayout = [&] { first->removeFromSuperview(); };
    parent->setNeedsLayout();
    first->setNeedsLayout();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 0);
    EXPECT_EQ(log.front(), "parent");
}

TEST_F(UIViewLayoutPassTests, AViewThatMarksItselfOnEveryPassDoesNotHang) {
    Log log;
    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto restless = make<LayoutView>("restless", log);
    window->addSubview(restless);
    restless->onLayout = [&] { restless->setNeedsLayout(); };
    Dispatch::MainQueue::drain();
    EXPECT_GE(log.size(), 2u);
    EXPECT_LE(log.size(), 8u);
    restless->onLayout = nullptr;
}

} // namespace
