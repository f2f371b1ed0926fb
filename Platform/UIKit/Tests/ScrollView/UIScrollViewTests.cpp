/*
 * Drives a scroll view with simulated touches and a hand-advanced clock, then checks where the
 * content rests and which delegate callbacks arrived with which state flags. ScrollScene wires up
 * the window, the scroll view and a RecordingDelegate. A test drags or writes an offset, the view
 * reports to the delegate, and the settle helper runs the remaining motion before the resting
 * offset is read. Because tests move the clock themselves, a motion in flight can be inspected or
 * interrupted between steps. The closing tests call the scroll physics functions directly, with no
 * view involved.
 */
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/ScrollView/ScrollPhysics.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Testing/ScrollTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Gestures/GestureTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using testing::ElementsAre;
using UIKit::make;
using UIKit::UIScrollView;
namespace Physics = UIKit::detail::ScrollPhysics;
namespace Testing = UIKit::Testing;

// Writes each callback with the dragging and decelerating flags at the time, and keeps every
// offset a did-scroll saw. Repeated did-scrolls are written once.
class RecordingDelegate : public UIKit::UIScrollViewDelegate {
public:
    std::vector<std::string> calls;
    std::vector<CGPoint> scrolledOffsets;
    std::optional<CGPoint> endVelocity;
    std::optional<CGPoint> proposedTarget;
    std::function<void(CGPoint&)> changeTarget;
    std::function<void(UIScrollView&)> onScroll;

    // Records the offset before onScroll runs, so the list holds what the view reported and not
    // what the hook may set.
    void scrollViewDidScroll(UIScrollView& s) override {
        scrolledOffsets.push_back(s.contentOffset());
        note("didScroll", s);
        if (onScroll) onScroll(s);
    }
    void scrollViewWillBeginDragging(UIScrollView& s) override { note("willBeginDragging", s); }
    // What is left in target is where the view comes to rest, so changeTarget can redirect the
    // deceleration. proposedTarget is copied first and keeps the view's own choice.
    void scrollViewWillEndDragging(UIScrollView& s, CGPoint velocity, CGPoint& target) override {
        endVelocity = velocity;
        proposedTarget = target;
        if (changeTarget) changeTarget(target);
        note("willEndDragging", s);
    }
    void scrollViewDidEndDragging(UIScrollView& s, bool willDecelerate) override {
        note(willDecelerate ? "didEndDragging(decelerate)" : "didEndDragging", s);
    }
    void scrollViewWillBeginDecelerating(UIScrollView& s) override { note("willBeginDecelerating", s); }
    void scrollViewDidEndDecelerating(UIScrollView& s) override { note("didEndDecelerating", s); }
    void scrollViewDidEndScrollingAnimation(UIScrollView& s) override { note("didEndScrollingAnimation", s); }

private:
    // Folds consecutive didScroll entries with equal flags into one, so order checks do not depend
    // on the number of motion steps. A flag change starts a new entry, and a repeat of another
    // callback is kept, so a double call shows up.
    void note(const std::string& name, const UIScrollView& s) {
        std::string entry = name + (s.isDragging() ? " dragging" : "") + (s.isDecelerating() ? " decelerating" : "");
        if (calls.empty() || calls.back() != entry || name != "didScroll") calls.push_back(std::move(entry));
    }
};

// A 100 x 100 scroll view at the window's origin with a delegate, on a manual clock.
struct ScrollScene {
    // Declared first, so it exists before the views are built and is destroyed after them.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window = GestureTesting::visibleWindow();
    std::shared_ptr<UIScrollView> scrollView = make<UIScrollView>(CGRect{0, 0, 100, 100});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    // The default content is five 100-point pages, giving offsets 0 to 400 and no vertical range.
    // The delegate is attached last so that nothing from the setup lands in its record.
    explicit ScrollScene(CoreGraphics::CGSize contentSize = {500, 100}) {
        window->addSubview(scrollView);
        scrollView->setContentSize(contentSize);
        scrollView->setDelegate(delegate);
    }
};

TEST(UIScrollViewTests, AContentOffsetWriteTellsTheDelegateAndABoundsWriteDoesNot) {
    ScrollScene scene({300, 300});
    UIScrollView& s = *scene.scrollView;
    s.setContentOffset({50, 20});
    EXPECT_EQ(s.bounds().origin, (CGPoint{50, 20}));
    EXPECT_EQ(s.bounds().size, (CoreGraphics::CGSize{100, 100}));
    s.setContentOffset({50, 20});
    s.setContentOffset({NAN, 0});
    s.setContentOffset({INFINITY, 0}, true);
    EXPECT_THAT(scene.delegate->calls, ElementsAre("didScroll"));

    s.setBounds({{80, 0}, {100, 100}});
    EXPECT_EQ(s.contentOffset(), (CGPoint{80, 0}));
    EXPECT_EQ(scene.delegate->calls.size(), 1u);

    // Animated: steps on the clock, each told, ending with the animation's own callback.
    scene.delegate->scrolledOffsets.clear();
    s.setContentOffset({200, 100}, true);
    EXPECT_EQ(s.contentOffset(), (CGPoint{80, 0})) << "nothing moves before the clock does";
    EXPECT_TRUE(s.isAnimatingContentOffset());
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    EXPECT_EQ(s.contentOffset(), (CGPoint{200, 100}));
    // The call list was not cleared, so the animation's steps fold into the didScroll left by the
    // first write.
    EXPECT_THAT(scene.delegate->calls, ElementsAre("didScroll", "didEndScrollingAnimation"));
    EXPECT_GT(scene.delegate->scrolledOffsets.size(), 10u);
    EXPECT_TRUE(std::is_sorted(scene.delegate->scrolledOffsets.begin(), scene.delegate->scrolledOffsets.end(),
                               [](CGPoint a, CGPoint b) { return a.x < b.x; }));

    // A direct write stops an animation without its end callback.
    s.setContentOffset({0, 0}, true);
    // Advancing the clock makes a step due and draining the main queue runs it. One interval
    // catches the animation in flight.
    scene.clock.advance(UIScrollView::motionStepInterval);
    Dispatch::MainQueue::drain();
    s.setContentOffset({10, 10});
    EXPECT_FALSE(s.isAnimatingContentOffset());
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    EXPECT_EQ(s.contentOffset(), (CGPoint{10, 10}));
    // The one counted belongs to the animation that ran to its end; the interrupted one adds none.
    EXPECT_EQ(std::count(scene.delegate->calls.begin(), scene.delegate->calls.end(), "didEndScrollingAnimation"), 1);
}

// The drag from 100 lifts at 160, past the midpoint of 150, so the target is 200 and a
// deceleration covers the last 40 points. The second drag lands on 300 exactly and has no distance
// left to cover.
TEST(UIScrollViewTests, APagingDragEndsOnAPageBoundaryWithTheDelegateCallsInThePlatformsOrder) {
    ScrollScene scene;
    UIScrollView& s = *scene.scrollView;
    s.setPagingEnabled(true);
    s.setContentOffset({100, 0});
    scene.delegate->calls.clear();
    scene.delegate->scrolledOffsets.clear();

    // Content under the finger: it moves against the finger.
    ASSERT_TRUE(Testing::drag(s, {-60, 0}));
    EXPECT_TRUE(s.isDecelerating());
    EXPECT_FALSE(s.isDragging());
    EXPECT_EQ(*scene.delegate->proposedTarget, (CGPoint{200, 0}));
    EXPECT_EQ(*scene.delegate->endVelocity, (CGPoint{0, 0}));
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    EXPECT_EQ(s.contentOffset(), (CGPoint{200, 0}));
    // The dragging flag is still set while didEndDragging runs, and the decelerating flag is
    // already clear when didEndDecelerating runs. Delegates that query the view inside these
    // callbacks see exactly this state.
    EXPECT_THAT(scene.delegate->calls,
                ElementsAre("willBeginDragging dragging", "didScroll dragging", "willEndDragging dragging",
                            "didEndDragging(decelerate) dragging", "willBeginDecelerating decelerating",
                            "didScroll decelerating", "didEndDecelerating"));
    EXPECT_FALSE(s.isDecelerating());
    // The drag began on the second of nine moves and the content followed the finger from
    // touch down.
    EXPECT_NEAR(scene.delegate->scrolledOffsets.front().x, 100 + 2 * 60.0 / 9, 1e-9);

    // A drag that ends on a boundary does not decelerate.
    scene.delegate->calls.clear();
    ASSERT_TRUE(Testing::drag(s, {-100, 0}));
    EXPECT_EQ(s.contentOffset(), (CGPoint{300, 0}));
    EXPECT_THAT(scene.delegate->calls, ElementsAre("willBeginDragging dragging", "didScroll dragging",
                                                   "willEndDragging dragging", "didEndDragging dragging"));
}

TEST(UIScrollViewTests, APagingDragMovesAtMostOnePageFromWhereItStarted) {
    struct Case {
        const char* name;
        CGFloat fingerMove;
        CGFloat fingerVelocity;
        CGFloat restingOffset;
    };
    // Moving the finger left raises the offset. From 200, a slow lift goes to the nearer page: -40
    // gives 240 and returns, -60 gives 260 and goes on to 300. A flick decides by direction
    // instead: -70 gives 270, but the velocity of 1000 points back, so it rests at 200. The
    // one-page limit holds the -250 drag at 300.
    const Case cases[] = {
        {"short slow drag returns", -40, 0, 200},
        {"past the middle, slowly", -60, 0, 300},
        {"short flick", -20, -1000, 300},
        {"short flick back", 20, 1000, 100},
        {"flick against the drag", -70, 1000, 200},
        {"long drag and flick", -250, -1000, 300},
        {"long drag back", 250, 0, 100},
        {"flick past the end", -290, -3000, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollScene scene;
        scene.scrollView->setPagingEnabled(true);
        // The last case starts a page later, because from 200 the one-page limit would stop it at
        // 300, before the content's last offset of 400. The std::string makes this a comparison of
        // text, not of pointers.
        scene.scrollView->setContentOffset({c.name == std::string("flick past the end") ? 300.0 : 200.0, 0});
        ASSERT_TRUE(Testing::drag(*scene.scrollView, {c.fingerMove, 0}, {c.fingerVelocity, 0}));
        EXPECT_NEAR(scene.delegate->endVelocity->x, -c.fingerVelocity / 1000, 1e-6) << "points per millisecond of offset";
        EXPECT_TRUE(Testing::settle(*scene.scrollView, scene.clock));
        EXPECT_EQ(scene.scrollView->contentOffset(), (CGPoint{c.restingOffset, 0}));
    }
}

// The offsets climb by 80 / 7, about 11.43, and first pass 150 at 157.14, where the hook moves
// them to 57.14. The drag has to carry on from there to 80. Its starting page moves from 100 to 0,
// so 80 is past the middle and settles on 100.
TEST(UIScrollViewTests, ABoundsShiftDuringADragMovesTheDragAndItsPageWithIt) {
    // As a paging container re-bases its pages: past the middle of the next page, the content
    // is rebuilt one page to the left and the offset moved with it, silently.
    ScrollScene scene;
    UIScrollView& s = *scene.scrollView;
    s.setPagingEnabled(true);
    s.setContentOffset({100, 0});
    scene.delegate->scrolledOffsets.clear();
    std::optional<size_t> shiftedAt;
    scene.delegate->onScroll = [&](UIScrollView& view) {
        if (!shiftedAt && view.contentOffset().x > 150) {
            // The current offset is already in the list, so its size is the index of the first
            // shifted entry. Setting the value also limits the hook to one shift.
            shiftedAt = scene.delegate->scrolledOffsets.size();
            view.setBounds({{view.contentOffset().x - 100, 0}, view.bounds().size});
        }
    };
    ASSERT_TRUE(Testing::drag(s, {-80, 0}, {0, 0}, 8));
    ASSERT_TRUE(shiftedAt);
    // Every step after the shift continued from the shifted offset: in the unshifted content's
    // terms the offsets rise evenly with the finger.
    EXPECT_NEAR(s.contentOffset().x, 80, 1e-9);
    const auto& offsets = scene.delegate->scrolledOffsets;
    for (size_t i = 1; i < offsets.size(); ++i) {
        // Adds the 100 points back to shifted entries: 157.14 followed by 68.57 counts as 168.57 -
        // 157.14 = 11.43.
        const CGFloat step = (offsets[i].x + (i >= *shiftedAt ? 100 : 0)) - (offsets[i - 1].x + (i - 1 >= *shiftedAt ? 100 : 0));
        EXPECT_NEAR(step, 80.0 / 7, 1e-9) << "at step " << i;
    }
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    EXPECT_EQ(s.contentOffset(), (CGPoint{100, 0})) << "the page the drag reached, in the shifted content";
}

TEST(UIScrollViewTests, ABoundsShiftDuringADecelerationMovesItsRestingPageWithIt) {
    ScrollScene scene;
    UIScrollView& s = *scene.scrollView;
    s.setPagingEnabled(true);
    s.setContentOffset({100, 0});
    bool shifted = false;
    scene.delegate->onScroll = [&](UIScrollView& view) {
        // The drag lifts at 160, so 180 is passed on the run towards 200. The shift puts the
        // offset just above 80, and the target must become 100 with it; one left at 200 would
        // carry the content a page too far.
        if (!shifted && view.isDecelerating() && view.contentOffset().x > 180) {
            shifted = true;
            view.setBounds({{view.contentOffset().x - 100, 0}, view.bounds().size});
        }
    };
    ASSERT_TRUE(Testing::drag(s, {-60, 0}));
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    ASSERT_TRUE(shifted);
    EXPECT_EQ(s.contentOffset(), (CGPoint{100, 0}));
    EXPECT_EQ(scene.delegate->calls.back(), "didEndDecelerating");
}

TEST(UIScrollViewTests, PastAnEdgeTheContentRubberBandsWhenItBouncesAndStopsWhenNot) {
    struct Case {
        const char* name;
        CoreGraphics::CGSize content;
        bool bounces;
        bool alwaysBounceHorizontal;
        bool drags;
        CGFloat deepest;
    };
    // rubberBand returns a positive distance, while a pull past the left edge makes the offset
    // negative. The drag starts at the edge, so all 100 points of it are pull.
    const CGFloat banded = -Physics::rubberBand(100, 100);
    const Case cases[] = {
        {"bounces", {300, 100}, true, false, true, banded},
        {"does not bounce", {300, 100}, false, false, true, 0},
        {"content that fits", {100, 100}, true, false, false, 0},
        {"content that fits, always bouncing", {100, 100}, true, true, true, banded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollScene scene(c.content);
        UIScrollView& s = *scene.scrollView;
        s.setBounces(c.bounces);
        s.setAlwaysBounceHorizontal(c.alwaysBounceHorizontal);
        ASSERT_TRUE(Testing::drag(s, {100, 0}));
        // This scene writes no offset beforehand, so a drag that began has its callback at the
        // front.
        const bool dragged = !scene.delegate->calls.empty() && scene.delegate->calls.front() == "willBeginDragging dragging";
        EXPECT_EQ(dragged, c.drags);
        CGFloat deepest = 0;
        for (const CGPoint& offset : scene.delegate->scrolledOffsets) deepest = std::min(deepest, offset.x);
        EXPECT_NEAR(deepest, c.deepest, 1e-9);
        EXPECT_EQ(s.contentOffset().y, 0) << "a vertical axis that does not scroll stays";
        EXPECT_TRUE(Testing::settle(s, scene.clock));
        EXPECT_EQ(s.contentOffset(), (CGPoint{0, 0})) << "back at the edge";
    }
}

TEST(UIScrollViewTests, ScrollRectToVisibleMovesAsLittleAsItCanWithinTheContent) {
    struct Case {
        CGPoint from;
        CGRect rect;
        CGPoint expected;
    };
    // A rect past the far edge brings its own far edge into line: 150 + 50 - 100 = 100. One before
    // the near edge gives its start, 450, while y stays at 500 because that axis already shows it.
    // The last rect asks for 980 + 50 - 100 = 930 and is cut to 1000 - 100 = 900.
    const Case cases[] = {
        {{0, 0}, {150, 0, 50, 50}, {100, 0}},     // right of the visible area
        {{0, 0}, {20, 20, 10, 10}, {0, 0}},       // already visible
        {{500, 500}, {450, 520, 20, 20}, {450, 500}}, // left of it
        {{0, 0}, {300, 300, 200, 200}, {300, 300}},   // larger: its top-left shows
        {{0, 0}, {980, 990, 50, 50}, {900, 900}},     // beyond the content: clamped
    };
    for (const Case& c : cases) {
        ScrollScene scene({1000, 1000});
        scene.scrollView->setContentOffset(c.from);
        scene.scrollView->scrollRectToVisible(c.rect, false);
        EXPECT_EQ(scene.scrollView->contentOffset(), c.expected);
    }
    ScrollScene scene({1000, 1000});
    scene.scrollView->scrollRectToVisible({300, 0, 10, 10}, true);
    EXPECT_TRUE(Testing::settle(*scene.scrollView, scene.clock));
    EXPECT_EQ(scene.scrollView->contentOffset(), (CGPoint{210, 0}));
    EXPECT_EQ(scene.delegate->calls.back(), "didEndScrollingAnimation");
}

TEST(UIScrollViewTests, AFlickDeceleratesToTheTargetItAnnouncedOrTheOneTheDelegateChose) {
    for (const bool delegateChanges : {false, true}) {
        SCOPED_TRACE(delegateChanges);
        ScrollScene scene({1000, 100});
        if (delegateChanges) scene.delegate->changeTarget = [](CGPoint& target) { target = {400, 0}; };
        ASSERT_TRUE(Testing::drag(*scene.scrollView, {-50, 0}, {-500, 0}));
        // 0.5 points per millisecond, keeping 0.998 of it each millisecond.
        EXPECT_NEAR(scene.delegate->endVelocity->x, 0.5, 1e-9);
        // The remaining travel is the geometric sum 0.5 * (0.998 + 0.998^2 + ...) = 249.5, added
        // to the 50 points dragged: 299.5. Both runs expect it, since it is stored before the
        // delegate puts 400 in its place.
        EXPECT_NEAR(scene.delegate->proposedTarget->x, 50 + 0.5 * 0.998 / 0.002, 1e-6);
        EXPECT_TRUE(Testing::settle(*scene.scrollView, scene.clock));
        EXPECT_NEAR(scene.scrollView->contentOffset().x, delegateChanges ? 400 : 50 + 0.5 * 0.998 / 0.002, 1e-6);
        EXPECT_EQ(scene.delegate->calls.back(), "didEndDecelerating");
    }
}

TEST(UIScrollViewTests, AFingerStopsADecelerationAndLiftingWithoutADragSettlesOnAPage) {
    ScrollScene scene;
    UIScrollView& s = *scene.scrollView;
    s.setPagingEnabled(true);
    ASSERT_TRUE(Testing::drag(s, {-30, 0}, {-1000, 0}));
    // The flick lifts at 30 and heads for 100. Five steps leave it in between, still moving when
    // the finger comes down.
    for (int i = 0; i < 5; ++i) {
        scene.clock.advance(UIScrollView::motionStepInterval);
        Dispatch::MainQueue::drain();
    }
    ASSERT_TRUE(s.isDecelerating());
    Testing::touchDown(*scene.window, {50, 50});
    EXPECT_TRUE(s.isTracking());
    EXPECT_FALSE(s.isDecelerating());
    const CGPoint stopped = s.contentOffset();
    // A motion step still scheduled would run here and change the offset.
    scene.clock.advance(0.5);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(s.contentOffset(), stopped);
    EXPECT_GT(stopped.x, 30);
    EXPECT_LT(stopped.x, 100);

    // No drag began, yet the content rests between pages, so the lift itself must start a new
    // deceleration.
    Testing::touchUp(*scene.window, {50, 50});
    EXPECT_FALSE(s.isTracking());
    EXPECT_TRUE(s.isDecelerating());
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    // Without velocity the nearer page wins, and 50 is the midpoint between the pages at 0 and
    // 100.
    EXPECT_EQ(s.contentOffset().x, stopped.x < 50 ? 0 : 100);
    // The deceleration cut short by the finger reports no end; the one counted is from settling
    // after the lift.
    EXPECT_EQ(std::count(scene.delegate->calls.begin(), scene.delegate->calls.end(), "didEndDecelerating"), 1);
}

TEST(UIScrollViewTests, TheContentsTouchesAreCancelledWhenTheDragBeginsAndScrollingCanBeTurnedOff) {
    ScrollScene scene;
    auto log = std::make_shared<GestureTesting::Log>();
    auto content = make<GestureTesting::RecordingView>(CGRect{0, 0, 500, 100}, "content", log);
    scene.scrollView->addSubview(content);
    // The 50 points come in nine moves of about 5.56. The second, at 11.1 in total, starts the
    // pan, and the content gets a cancel in place of further moves and the end.
    ASSERT_TRUE(Testing::drag(*scene.scrollView, {-50, 0}));
    // The first move is within the pan's threshold and still reaches the content.
    EXPECT_THAT(*log, ElementsAre("content.began", "content.moved", "content.cancelled"));

    log->clear();
    scene.scrollView->setContentOffset({0, 0});
    scene.scrollView->setScrollEnabled(false);
    ASSERT_TRUE(Testing::drag(*scene.scrollView, {-50, 0}, {0, 0}, 2));
    EXPECT_EQ(scene.scrollView->contentOffset(), (CGPoint{0, 0}));
    EXPECT_THAT(*log, ElementsAre("content.began", "content.moved", "content.moved", "content.ended"));
}

TEST(UIScrollViewTests, AScrollViewThatLosesItsWidthMidDragNeitherDividesByZeroNorMoves) {
    ScrollScene scene;
    UIScrollView& s = *scene.scrollView;
    s.setPagingEnabled(true);
    // Lets the drag begin although content of zero width has nothing to scroll.
    s.setAlwaysBounceHorizontal(true);
    s.setContentSize({0, 100});
    // Takes the width away at the first reported scroll, so the rest of the drag and the flick's
    // paging target are worked out with a width of 0.
    scene.delegate->onScroll = [](UIScrollView& view) {
        if (view.bounds().size.width > 0) view.setBounds({{0, 0}, {0, 100}});
    };
    ASSERT_TRUE(Testing::drag(s, {-60, 0}, {-1000, 0}));
    EXPECT_TRUE(Testing::settle(s, scene.clock));
    EXPECT_EQ(s.contentOffset(), (CGPoint{0, 0}));
    EXPECT_EQ(*scene.delegate->proposedTarget, (CGPoint{0, 0}));
    EXPECT_FALSE(s.isDecelerating());
}

TEST(UIScrollViewTests, TheAdjustedInsetAddsTheSafeAreaOnTheAxesThatScroll) {
    ScrollScene scene({100, 1000});
    Testing::setSafeAreaInsets(*scene.window, {20, 10, 30, 10});
    scene.scrollView->setContentInset({5, 0, 5, 0});
    // The view overlaps the window's top and left insets only, and scrolls only vertically.
    EXPECT_EQ(scene.scrollView->safeAreaInsets(), (UIKit::UIEdgeInsets{20, 10, 0, 0}));
    // The top is 20 of safe area plus 5 of content inset; the bottom keeps its own 5. The left 10
    // is left out because the content fits the width, until bouncing makes that axis count as
    // scrolling.
    EXPECT_EQ(scene.scrollView->adjustedContentInset(), (UIKit::UIEdgeInsets{25, 0, 5, 0}));
    scene.scrollView->setAlwaysBounceHorizontal(true);
    EXPECT_EQ(scene.scrollView->adjustedContentInset(), (UIKit::UIEdgeInsets{25, 10, 5, 0}));
    // The range starts before the content by the insets.
    scene.scrollView->scrollRectToVisible({0, 0, 10, 10}, false);
    // Showing the content's corner clear of the insets needs offsets of 0 - 10 and 0 - 25.
    EXPECT_EQ(scene.scrollView->contentOffset(), (CGPoint{-10, -25}));
}

TEST(ScrollPhysicsTests, TheRubberBandGrowsSlowerThanThePullAndNeverReachesTheDimension) {
    CGFloat previous = 0;
    for (const CGFloat pull : {1.0, 10.0, 100.0, 1000.0, 1e6}) {
        const CGFloat shown = Physics::rubberBand(pull, 100);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, pull);
        EXPECT_LT(shown, 100);
        previous = shown;
    }
    // A dimension of 0 or a negative pull gives a distance of 0, not a NaN or a negative value.
    EXPECT_EQ(Physics::rubberBand(50, 0), 0);
    EXPECT_EQ(Physics::rubberBand(-5, 100), 0);
    EXPECT_EQ(Physics::displayedOffset(-50, 0, 200, 0, true), 0);
}

TEST(ScrollPhysicsTests, PagingTargetsStayWithinOnePageAndTheRange) {
    struct Case {
        CGFloat offset, velocity, start, page, expected;
    };
    // A velocity overrides the nearer page: 110 is closest to 100, but 300 takes it to 200. At 390
    // the limit of one page from 100 gives 200. A page width of 0 returns the offset unchanged.
    // From 900 the next page would be 1000, beyond the range, so 950 goes back to 900.
    const Case cases[] = {
        {140, 0, 100, 100, 100},    {160, 0, 100, 100, 200},  {110, 300, 100, 100, 200}, {190, -300, 100, 100, 100},
        {100, 300, 100, 100, 200},  {100, -300, 100, 100, 0}, {390, 3000, 100, 100, 200}, {-20, -3000, 0, 100, 0},
        {50, 0, 0, 0, 50},          {50, 1000, 0, 0, 50},     {950, 1000, 900, 100, 900},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::pagingTarget(c.offset, c.velocity, c.start, c.page, 0, 900), c.expected)
            << c.offset << " " << c.velocity << " " << c.start << " " << c.page;
    }
}

} // namespace
