/*
 * Tests a container that pages sideways through view controllers, holding the current page and its
 * neighbours in a scroll view. A PagingScene puts the container in a window between two recorders:
 * Pages answers for neighbours and writes down each question, Reports keeps each progress report.
 * Tests move a simulated finger or set a page, let the manual clock and the main queue run, then
 * compare the held pages, the scroll offset, the questions and the reports. With three pages held
 * the current one rests at an offset of one width, and the window of pages shifts when another
 * becomes current.
 */
#include "TesselAppBase/Main/PageViewController/PageViewController.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/ScrollTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDataSource.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDelegate.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using testing::ElementsAre;
using testing::IsEmpty;
using TesselAppBase::PageViewController;
using Direction = PageViewController::NavigationDirection;
namespace Testing = UIKit::Testing;

// Expected progress values are fractions of this width: 15 points are 0.05 and 75 points are 0.25.
constexpr CGFloat width = 300;
constexpr CGFloat height = 500;

// A numbered page that counts how often it joins a parent.
class Page : public UIKit::UIViewController {
public:
    explicit Page(int number) : number(number) {}
    void didMove(const std::shared_ptr<UIKit::UIViewController>& parent) override {
        UIViewController::didMove(parent);
        // A null parent means the page is leaving, so only joining is counted. A rebuild that
        // removes and adds the same page shows up as an extra join.
        if (parent) ++joins;
    }
    const int number;
    int joins = 0;
};

// Gives -1 for no controller, which is how a missing page appears in the reports. The cast is
// unchecked, so anything else passed in must be a Page.
int numberOf(const std::shared_ptr<UIKit::UIViewController>& controller) {
    return controller ? std::static_pointer_cast<Page>(controller)->number : -1;
}

// Pages 0 to count - 1 in a row; writes down every question.
class Pages : public TesselAppBase::PageViewControllerDataSource {
public:
    // The pages are made up front with number equal to index, so lookups by number work and the
    // same page object is handed out each time.
    explicit Pages(int count) {
        for (int i = 0; i < count; ++i) pages.push_back(UIKit::make<Page>(i));
    }
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerBefore(
        PageViewController&, const std::shared_ptr<UIKit::UIViewController>& page) override {
        // Written down before the answer is chosen, so questions that a replacement function
        // answers are recorded too.
        asked.push_back("before " + std::to_string(numberOf(page)));
        if (before) return before(numberOf(page));
        const int number = numberOf(page);
        return number > 0 ? pages[static_cast<size_t>(number - 1)] : nullptr;
    }
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerAfter(
        PageViewController&, const std::shared_ptr<UIKit::UIViewController>& page) override {
        asked.push_back("after " + std::to_string(numberOf(page)));
        if (after) return after(numberOf(page));
        // In a row of 10, page 9 gives next 10, which is not below the size, so the answer is
        // null: the end of the row.
        const size_t next = static_cast<size_t>(numberOf(page) + 1);
        return next < pages.size() ? pages[next] : nullptr;
    }

    std::vector<std::shared_ptr<Page>> pages;
    std::vector<std::string> asked;
    // Replace the row's answers.
    std::function<std::shared_ptr<UIKit::UIViewController>(int)> before;
    std::function<std::shared_ptr<UIKit::UIViewController>(int)> after;
};

// One progress call with the pages reduced to their numbers; -1 stands for no page on that side.
struct Report {
    int from;
    int to;
    CGFloat progress;
};

class Reports : public TesselAppBase::PageViewControllerDelegate {
public:
    void pageViewController(PageViewController&, const std::shared_ptr<UIKit::UIViewController>& from,
                            const std::shared_ptr<UIKit::UIViewController>& to, CGFloat progress) override {
        reports.push_back({numberOf(from), numberOf(to), progress});
        // Runs after the report is stored, so the callback sees a count that includes the current
        // report. The release test at the end relies on this.
        if (onReport) onReport();
    }
    std::vector<Report> reports;
    std::function<void()> onReport;
};

MATCHER_P3(IsReport, from, to, progress, "") {
    // The progress comes from a floating-point division, so it is compared with a tiny tolerance
    // instead of exactly.
    return arg.from == from && arg.to == to && std::abs(arg.progress - progress) < 1e-9;
}

// A container filling a window, over a row of pages.
struct PagingScene {
    // Declared first so that it exists before the container is made and is destroyed after it.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<Pages> source;
    std::shared_ptr<Reports> delegate = std::make_shared<Reports>();
    std::shared_ptr<PageViewController> container = UIKit::make<PageViewController>();
    std::shared_ptr<UIKit::UIWindow> window;

    explicit PagingScene(int count = 10, CoreGraphics::CGSize size = {width, height}, bool rightToLeft = false)
        : source(std::make_shared<Pages>(count)) {
        // Both are connected before the window shows the container, so no question or report from
        // the first layout is missed.
        container->setDataSource(source);
        container->setDelegate(delegate);
        window = Testing::showInWindow(container, size);
        // The direction is set twice: as a trait of the window, and as a forced attribute on the
        // container's own view.
        if (rightToLeft) {
            UIKit::UITraitCollection traits;
            traits.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft;
            Testing::setTraits(*window, traits);
            container->view()->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
        }
    }

    std::shared_ptr<Page> page(int number) const { return source->pages[static_cast<size_t>(number)]; }

    // Looks through the container's direct subviews and needs the container to be alive, so a test
    // that releases it has to take this reference beforehand.
    UIKit::UIScrollView& scrollView() const {
        for (const auto& subview : container->view()->subviews()) {
            if (auto scroll = std::dynamic_pointer_cast<UIKit::UIScrollView>(subview)) return *scroll;
        }
        throw std::logic_error("no scroll view");
    }
    CGFloat offset() const { return scrollView().contentOffset().x; }

    // The held pages, in the order they joined.
    std::vector<int> held() const {
        std::vector<int> numbers;
        for (const auto& child : container->children()) numbers.push_back(numberOf(child));
        return numbers;
    }
    int current() const { return numberOf(container->currentViewController()); }

    void show(int number) {
        // Shown without animation; the questions this raises are then dropped, so a test sees only
        // those its own actions cause.
        container->setViewController(page(number), Direction::forward, false);
        source->asked.clear();
    }

    // A finger down in the middle of the page and moved by each translation in turn (the content
    // moves by the same amount the other way), left down.
    void dragBy(const std::vector<CGFloat>& translations) {
        // Each translation is measured from the starting point, not from the previous one: {-20,
        // -40} ends 40 points to the left, not 60.
        const CGPoint start{width / 2, height / 2};
        Testing::touchDown(*window, start);
        for (CGFloat dx : translations) Testing::touchMove(*window, {start.x + dx, start.y});
    }
    void lift() {
        // Does nothing when no touch is down. The finger is lifted at the middle of the page,
        // wherever the last move left it.
        if (const auto touch = Testing::activeTouch(*window)) Testing::touchUp(*window, {width / 2, height / 2});
    }
    // A whole swipe of a page width towards the page after (or before), left to settle.
    void swipe(bool forward) {
        // The finger covers 180 of the 300 points, past the middle of the page; settling carries
        // the content the rest of the way.
        Testing::drag(scrollView(), {forward ? -width * 0.6 : width * 0.6, 0}, {forward ? -600.0 : 600.0, 0});
        Testing::settle(scrollView(), clock);
    }
};

// The offset follows from what is held: page 5 stands second among 4, 5, 6 and so lies at one
// width, while page 0 has nothing before it and lies at 0. Page 9 again stands second, after 8.
TEST(PageViewControllerTests, ShowingAPageHoldsItAndItsNeighboursAndAsksOncePerSide) {
    struct Case {
        int page;
        std::vector<int> held;
        CGFloat offset;
    };
    for (const Case& c : {Case{5, {4, 5, 6}, width}, Case{0, {0, 1}, 0}, Case{9, {8, 9}, width}}) {
        PagingScene scene;
        std::vector<bool> completions;
        scene.container->setViewController(scene.page(c.page), Direction::forward, false,
                                           [&](bool finished) { completions.push_back(finished); });
        EXPECT_EQ(scene.held(), c.held) << c.page;
        EXPECT_EQ(scene.offset(), c.offset) << c.page;
        EXPECT_EQ(scene.current(), c.page);
        EXPECT_THAT(scene.source->asked, ElementsAre("before " + std::to_string(c.page), "after " + std::to_string(c.page)));
        // Without animation the completion has already run, once and with true, when the call
        // returns.
        EXPECT_THAT(completions, ElementsAre(true));
    }
}

// Clearing the container is the one request here that leaves the completion uncalled, even though
// animation was asked for.
TEST(PageViewControllerTests, NoPageEmptiesTheContainerWithoutCallingTheCompletion) {
    PagingScene scene;
    scene.show(5);
    bool called = false;
    scene.container->setViewController(nullptr, Direction::forward, true, [&](bool) { called = true; });
    EXPECT_THAT(scene.held(), IsEmpty());
    EXPECT_EQ(scene.container->currentViewController(), nullptr);
    EXPECT_FALSE(called);
    EXPECT_THAT(scene.page(5)->view()->superview(), nullptr);
}

TEST(PageViewControllerTests, AnEqualWindowRebuildsNothingButTheDataSourceIsAskedAgain) {
    PagingScene scene;
    scene.show(5);
    const int joins = scene.page(5)->joins;
    // Created after the first show, so it records only what the second request would animate.
    Testing::AnimationLog log;

    bool finished = false;
    scene.container->setViewController(scene.page(5), Direction::forward, true, [&](bool f) { finished = f; });
    // Animation was requested, yet the completion has run without any time passing, because the
    // page is already in place.
    EXPECT_TRUE(finished);
    EXPECT_THAT(log.blocks(), IsEmpty());
    EXPECT_THAT(scene.source->asked, ElementsAre("before 5", "after 5"));

    scene.container->updateDatasource();
    // The list is not cleared in between, so it holds the questions of both calls: asking again is
    // expected, rebuilding is not.
    EXPECT_THAT(scene.source->asked, ElementsAre("before 5", "after 5", "before 5", "after 5"));
    // The same number of joins shows that the page was neither removed nor added again.
    EXPECT_EQ(scene.page(5)->joins, joins);
    EXPECT_EQ(scene.held(), (std::vector<int>{4, 5, 6}));
    EXPECT_THAT(scene.delegate->reports, IsEmpty());
}

// Going from 4, 5, 6 to 5, 6, 7 leaves one unknown: page 5 is already known to stand before 6, so
// only the page after 6 is asked for.
TEST(PageViewControllerTests, SwipingRecentresTheWindowAskingOnlyForThePageBeyond) {
    PagingScene scene;
    scene.show(5);
    scene.swipe(true);
    EXPECT_EQ(scene.current(), 6);
    EXPECT_EQ(scene.held(), (std::vector<int>{5, 6, 7}));
    // Page 6 has moved into the middle slot, so the offset is back at one width although the
    // content scrolled a page further.
    EXPECT_EQ(scene.offset(), width);
    EXPECT_THAT(scene.source->asked, ElementsAre("after 6"));

    // Back again: the page before 5 is still in the memo from the start.
    scene.swipe(false);
    // The first swipe back reaches 5, whose neighbours are both known; this one reaches 4 and has
    // to ask for the page before it.
    scene.swipe(false);
    EXPECT_EQ(scene.current(), 4);
    EXPECT_EQ(scene.held(), (std::vector<int>{3, 4, 5}));
    EXPECT_THAT(scene.source->asked, ElementsAre("after 6", "before 4"));
}

// An answer of "no page" has to be remembered like a page. Otherwise each crossing into page 9
// would ask again for what comes after it.
TEST(PageViewControllerTests, AtTheLastPageTheAbsentAnswerIsRememberedAndNothingRecentres) {
    PagingScene scene;
    scene.show(8);
    // Over the middle of page 9 and back, twice, in one drag.
    scene.dragBy({-20, -width * 0.7, -width * 0.2, -width * 0.8, -width * 0.1});
    scene.lift();
    // The finger ends 30 points from where it started, so the content settles back on page 8.
    Testing::settle(scene.scrollView(), scene.clock);
    EXPECT_THAT(scene.source->asked, ElementsAre("after 9"));
    EXPECT_EQ(scene.held(), (std::vector<int>{7, 8, 9}));

    // Onto page 9, which is in view without being the window's own page, and past the end.
    scene.swipe(true);
    // There is no page 10 to shift to, so the window stays 7, 8, 9 and page 9 is current in the
    // third slot, at an offset of two widths.
    EXPECT_EQ(scene.current(), 9);
    EXPECT_EQ(scene.held(), (std::vector<int>{7, 8, 9}));
    scene.delegate->reports.clear();
    scene.dragBy({-20, -40});
    // Page 9 starts at two widths, so the overshoot is the offset less 2. It is taken from the
    // real offset because the bounce moves less than the finger does.
    EXPECT_THAT(scene.delegate->reports.back(), IsReport(9, -1, scene.offset() / width - 2));
    scene.lift();
    EXPECT_THAT(scene.source->asked, ElementsAre("after 9"));
}

TEST(PageViewControllerTests, ProgressBetweenThePagesInView) {
    struct Case {
        const char* name;
        bool rightToLeft;
        std::vector<CGFloat> translations;
        std::vector<Report> expected;
    };
    // Page 5 rests at offset 300. A finger 15 points to the left puts it at 315, so 15 / 300 gives
    // 0.05 on the way to page 6.
    const std::vector<Case> cases{
        {"forward", false, {-15, -75, -120}, {{5, 6, 0.05}, {5, 6, 0.25}, {5, 6, 0.4}}},
        {"back", false, {15, 75, 120}, {{5, 4, 0.05}, {5, 4, 0.25}, {5, 4, 0.4}}},
        // Right to left: the page being approached first, the progress falling.
        {"rtl back", true, {-15, -75, -120}, {{4, 5, 0.95}, {4, 5, 0.75}, {4, 5, 0.6}}},
        {"rtl forward", true, {15, 75, 120}, {{6, 5, 0.95}, {6, 5, 0.75}, {6, 5, 0.6}}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so that neither the offset nor earlier reports carry over.
        PagingScene scene(10, {width, height}, c.rightToLeft);
        scene.show(5);
        scene.dragBy(c.translations);
        // Fatal, because the loop below indexes the reports by the expected count.
        ASSERT_EQ(scene.delegate->reports.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Report& e = c.expected[i];
            EXPECT_THAT(scene.delegate->reports[i], IsReport(e.from, e.to, e.progress)) << c.name << " " << i;
        }
        scene.lift();
    }
}

TEST(PageViewControllerTests, TheBounceBeforeTheFirstPageReportsTheFirstPageAndNothingBeyond) {
    PagingScene scene;
    scene.show(0);
    scene.dragBy({20});
    // The offset set by hand below is meant to count as part of the user's drag, so the drag must
    // really have begun.
    ASSERT_TRUE(scene.scrollView().isDragging());
    // Set directly instead of by the finger, so that the bounce's resistance does not blur the
    // number: 75 points before the start are 75 / 300 = 0.25.
    scene.scrollView().setContentOffset({-width / 4, 0});
    EXPECT_THAT(scene.delegate->reports.back(), IsReport(0, -1, 0.25));
    scene.lift();
}

// Follows one drag across a shift of the window, where the offset jumps by a width while the
// picture must not move. The reports have to stay consistent with what is on screen through that
// jump.
TEST(PageViewControllerTests, TheReportRightAfterARecentreTakesTheForwardOrientation) {
    PagingScene scene;
    scene.show(5);
    // Past the middle of page 4 (x < 150) the window turns to 3, 4, 5.
    scene.dragBy({20, 160, 170});
    // The finger at 160 takes the offset from 300 to 140, which is below 150. Page 3 joins in
    // front, so the same picture now lies at 140 + 300 = 440.
    EXPECT_EQ(scene.held(), (std::vector<int>{3, 4, 5}));
    EXPECT_THAT(scene.source->asked, ElementsAre("before 4"));
    ASSERT_EQ(scene.delegate->reports.size(), 3u);
    EXPECT_THAT(scene.delegate->reports[0], IsReport(5, 4, 20 / width));
    // The picture stays: 140 points into page 4, which now lies at 300; then 10 points back.
    EXPECT_THAT(scene.delegate->reports[1], IsReport(4, 5, 140 / width));
    // Ten more points of the finger bring 440 down to 430, which is 300 + 130.
    EXPECT_EQ(scene.offset(), width + 130);
    // The content is moving back towards page 4 again, so the pair turns round: 130 points of page
    // 4 are still to go, and the progress is 1 - 130 / 300, about 0.57.
    EXPECT_THAT(scene.delegate->reports[2], IsReport(5, 4, 1 - 130 / width));
    scene.lift();
    Testing::settle(scene.scrollView(), scene.clock);
    EXPECT_EQ(scene.current(), 4);
    EXPECT_EQ(scene.offset(), width);
}

// Covers both phases of a user's scroll, the finger down and the content slowing after release. In
// each the request is dropped altogether, not put off, and its completion is not called.
TEST(PageViewControllerTests, SettingAPageWhileTheUserScrollsIsIgnored) {
    PagingScene scene;
    scene.show(5);
    bool called = false;
    scene.dragBy({-20, -40});
    scene.container->setViewController(scene.page(0), Direction::forward, false, [&](bool) { called = true; });
    EXPECT_EQ(scene.held(), (std::vector<int>{4, 5, 6}));

    // Let go, then a change while it settles.
    scene.lift();
    Dispatch::MainQueue::drain();
    // Without this the second request could arrive after the scroll had ended, and the test would
    // no longer cover the settling phase.
    ASSERT_TRUE(scene.scrollView().isDecelerating());
    scene.container->setViewController(scene.page(0), Direction::forward, true, [&](bool) { called = true; });
    Testing::settle(scene.scrollView(), scene.clock);
    EXPECT_FALSE(called);
    // The drag covered only 40 of 300 points, so the content returns to page 5; had either request
    // been kept, page 0 would show instead.
    EXPECT_EQ(scene.current(), 5);
    EXPECT_EQ(scene.held(), (std::vector<int>{4, 5, 6}));
}

TEST(PageViewControllerTests, AnAnimatedChangeSlidesTheNewPageInFromTheDirectionsSide) {
    struct Case {
        bool startEmpty;
        Direction direction;
        std::vector<int> during;
        CGFloat startOffset;
        CGFloat endOffset;
    };
    // Going forward, the new page stands after the old one and the offset runs from 0 to 300; in
    // reverse it stands before it and the offset runs from 300 to 0. From an empty container the
    // single page lies at 0, so the offset starts one width to the side instead.
    for (const Case& c : {Case{true, Direction::forward, {8}, -width, 0}, Case{true, Direction::reverse, {8}, width, 0},
                          Case{false, Direction::forward, {5, 8}, 0, width},
                          Case{false, Direction::reverse, {8, 5}, width, 0}}) {
        PagingScene scene;
        if (!c.startEmpty) scene.show(5);
        Testing::AnimationLog log;
        std::vector<bool> completions;
        scene.source->asked.clear();
        scene.container->setViewController(scene.page(8), c.direction, true,
                                           [&](bool finished) { completions.push_back(finished); });
        // During the slide only the old and the new page are held, even though 5 and 8 are not
        // neighbours.
        EXPECT_EQ(scene.held(), c.during);
        const auto* bounds = log.find(scene.scrollView(), "bounds");
        ASSERT_NE(bounds, nullptr);
        EXPECT_EQ(bounds->duration, PageViewController::transitionDuration);
        // Kept in a local because get_if returns a pointer into it, which is read further down.
        const UIKit::AnimationValue fromValue = bounds->from();
        const auto* from = std::get_if<CoreGraphics::CGRect>(&fromValue);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(from->origin.x, c.startOffset);
        // The scroll view already has its final offset while the animation is still running; only
        // the recorded start value tells where the slide begins.
        EXPECT_EQ(scene.offset(), c.endOffset);
        // The neighbours are asked for and the completion is called after the slide, not at its
        // start.
        EXPECT_THAT(scene.source->asked, IsEmpty());
        EXPECT_THAT(completions, IsEmpty());

        scene.clock.advance(PageViewController::transitionDuration);
        Dispatch::MainQueue::drain();
        EXPECT_THAT(completions, ElementsAre(true));
        // With the slide over, page 5 has gone and page 8 gets its real neighbours, which puts it
        // in the middle slot at one width whatever the direction was.
        EXPECT_EQ(scene.held(), (std::vector<int>{7, 8, 9}));
        EXPECT_EQ(scene.current(), 8);
        EXPECT_EQ(scene.offset(), width);
        EXPECT_THAT(scene.source->asked, ElementsAre("before 8", "after 8"));
        // Progress is for the user's scrolling; a change made in code reports none.
        EXPECT_THAT(scene.delegate->reports, IsEmpty());
    }
}

TEST(PageViewControllerTests, ARotationKeepsThePageUnderTheTopLeftCorner) {
    PagingScene scene;
    scene.show(5);
    // Swiping first makes page 6 current through a shift of the window, so the rotation must keep
    // that page and not the one originally set.
    scene.swipe(true);
    ASSERT_EQ(scene.current(), 6);
    scene.delegate->reports.clear();

    Testing::setSize(*scene.window, {height, width});
    scene.clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(scene.current(), 6);
    // The window is now 500 points wide, so the middle slot starts at 500 instead of 300. Keeping
    // the old offset would show parts of two pages.
    EXPECT_EQ(scene.offset(), height);
    EXPECT_EQ(scene.page(6)->view()->frame().size.width, height);
    EXPECT_THAT(scene.delegate->reports, IsEmpty());
}

// A screen that lays the container out in a frame of its own, as a screen with a side panel does.
class FramingScreen : public UIKit::UIViewController {
public:
    explicit FramingScreen(std::shared_ptr<PageViewController> container) : container(std::move(container)) {}
    // The child is added before its view and told of the move last, the usual order for a
    // container. The frame is left to viewDidLayoutSubviews.
    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        addChild(container);
        view()->addSubview(container->view());
        container->didMove(std::static_pointer_cast<UIKit::UIViewController>(shared_from_this()));
    }
    void viewDidLayoutSubviews() override {
        UIViewController::viewDidLayoutSubviews();
        // The frame is set again on each layout pass, so a new containerWidth takes effect only
        // once a layout has been requested and run.
        container->view()->setFrame({{0, 0}, {containerWidth, view()->bounds().size.height}});
    }
    const std::shared_ptr<PageViewController> container;
    CGFloat containerWidth = width / 2;
};

// Exactly the page fills the container on screen.
void expectWholePageInView(const PageViewController& container, const std::shared_ptr<UIKit::UIViewController>& page) {
    // A failure leaves only this helper, before the page's view is read.
    ASSERT_EQ(container.currentViewController(), page);
    const auto& containerView = container.viewIfLoaded();
    const auto shown = containerView->convert(containerView->bounds(), nullptr);
    const auto& pageView = page->viewIfLoaded();
    // Both rectangles are in window coordinates, so equality means the same position as well as
    // the same size; a page scrolled partly aside would fail.
    EXPECT_EQ(pageView->convert(pageView->bounds(), nullptr), shown);
}

TEST(PageViewControllerTests, APageSetBeforeTheContainerHasItsWidthIsShownWholeOnceItHasIt) {
    Dispatch::Testing::ManualClock clock;
    const auto source = std::make_shared<Pages>(10);

    // Pushed onto a stack after its page was set.
    const auto pushed = UIKit::make<PageViewController>();
    pushed->setDataSource(source);
    // The page is set before the container is in a window, so the offset computed at that moment
    // cannot be relied on once the real width is known.
    pushed->setViewController(source->pages[5], Direction::forward, false);
    const auto navigation = UIKit::make<UIKit::UINavigationController>(UIKit::make<UIKit::UIViewController>());
    const auto window = Testing::showInWindow(navigation, {width, height});
    navigation->pushViewController(pushed, true);
    clock.advance(UIKit::UINavigationController::transitionDuration);
    Dispatch::MainQueue::drain();
    expectWholePageInView(*pushed, source->pages[5]);

    // Laid out at one width and then at another by the screen around it, with no size change of
    // the window.
    const auto otherSource = std::make_shared<Pages>(10);
    const auto framed = UIKit::make<PageViewController>();
    framed->setDataSource(otherSource);
    const auto screen = UIKit::make<FramingScreen>(framed);
    navigation->pushViewController(screen, false);
    // Lays the screen out first, so that the page is set while the container is 150 points wide;
    // the change to 300 comes afterwards.
    navigation->view()->layoutIfNeeded();
    framed->setViewController(otherSource->pages[3], Direction::forward, false);
    expectWholePageInView(*framed, otherSource->pages[3]);
    screen->containerWidth = width;
    // Changing the field does nothing by itself. The layout has to be requested and then run so
    // that the new frame reaches the container.
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    expectWholePageInView(*framed, otherSource->pages[3]);
}

TEST(PageViewControllerTests, ANewWidthDuringADragLeavesTheContentToTheFingerUntilItSettles) {
    Dispatch::Testing::ManualClock clock;
    const auto source = std::make_shared<Pages>(10);
    const auto framed = UIKit::make<PageViewController>();
    framed->setDataSource(source);
    const auto screen = UIKit::make<FramingScreen>(framed);
    const auto navigation = UIKit::make<UIKit::UINavigationController>(screen);
    const auto window = Testing::showInWindow(navigation, {width, height});
    framed->setViewController(source->pages[3], Direction::forward, false);
    expectWholePageInView(*framed, source->pages[3]);
    std::shared_ptr<UIKit::UIScrollView> scroll;
    for (const auto& subview : framed->viewIfLoaded()->subviews()) {
        if (auto found = std::dynamic_pointer_cast<UIKit::UIScrollView>(subview)) scroll = found;
    }
    ASSERT_NE(scroll, nullptr);

    const auto& containerView = framed->viewIfLoaded();
    const auto shown = containerView->convert(containerView->bounds(), nullptr);
    // Taken from the container's place in the window, because the container fills only the left
    // half of it at this point: the middle is at x 75, not 150.
    const CGPoint start{shown.midX(), shown.midY()};
    Testing::touchDown(*window, start);
    Testing::touchMove(*window, {start.x - 20, start.y});
    Testing::touchMove(*window, {start.x - 40, start.y});
    // The width change has to fall within a real drag, otherwise the container would be free to
    // realign at once.
    ASSERT_TRUE(scroll->isDragging());
    const CGPoint dragged = scroll->contentOffset();
    screen->containerWidth = width;
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    // The relayout has doubled the page width. Realigning now would pull the content from under
    // the finger, so the offset must stay exactly as it was.
    EXPECT_EQ(scroll->contentOffset(), dragged) << "the content stays under the finger";

    Testing::touchUp(*window, {start.x - 40, start.y});
    ASSERT_TRUE(Testing::settle(*scroll, clock));
    // Which page the content settles on is left open here; what counts is that it ends up whole at
    // the new width.
    const auto current = framed->currentViewController();
    ASSERT_NE(current, nullptr);
    expectWholePageInView(*framed, current);
}

// Both the stack's edge gesture and the container's scroll view could take a drag to the right
// that starts at the edge. The pop must win, and the pages must not move with it.
TEST(PageViewControllerTests, InANavigationStackTheEdgeSwipeBackWinsOverPaging) {
    Dispatch::Testing::ManualClock clock;
    const auto source = std::make_shared<Pages>(10);
    const auto delegate = std::make_shared<Reports>();
    const auto container = UIKit::make<PageViewController>();
    container->setDataSource(source);
    container->setDelegate(delegate);
    container->setViewController(source->pages[5], Direction::forward, false);
    const auto root = UIKit::make<UIKit::UIViewController>();
    const auto navigation = UIKit::make<UIKit::UINavigationController>(root);
    const auto window = Testing::showInWindow(navigation, {width, height});
    navigation->pushViewController(container, false);
    Dispatch::MainQueue::drain();

    Testing::swipeBack(*window, 0.8, 0.3);
    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_THAT(delegate->reports, IsEmpty());
    // The test still holds the container after the pop, so its page can be checked: the swipe must
    // not have turned it to 4.
    EXPECT_EQ(numberOf(container->currentViewController()), 5);
}

// Progress is a share of the width, so at zero width there is none to report. The pages are still
// held, ready for a later layout.
TEST(PageViewControllerTests, AZeroWidthContainerChangesNothingAndReportsNothing) {
    PagingScene scene(10, {0, height});
    scene.show(5);
    EXPECT_EQ(scene.offset(), 0);
    scene.dragBy({-20, -40, -80});
    scene.lift();
    Testing::settle(scene.scrollView(), scene.clock);
    EXPECT_THAT(scene.delegate->reports, IsEmpty());
    EXPECT_THAT(scene.source->asked, IsEmpty());
    EXPECT_EQ(scene.held(), (std::vector<int>{4, 5, 6}));
}

// A view controller can stand in only one place in the container, so a data source that repeats
// itself must not produce a duplicate.
TEST(PageViewControllerTests, APageAnsweredForTwoPlacesStandsInOneOnly) {
    PagingScene scene;
    const auto stray = scene.page(9);
    // Page 9 is both before and after every page; page 3 is its own neighbour.
    scene.source->before = [&](int number) -> std::shared_ptr<UIKit::UIViewController> {
        return number == 3 ? scene.page(3) : stray;
    };
    scene.source->after = [&](int) -> std::shared_ptr<UIKit::UIViewController> { return stray; };
    scene.show(5);
    // Page 9 is the answer for both sides. It takes the place before 5, and the second answer is
    // dropped, which leaves 5 as the last page at one width.
    EXPECT_EQ(scene.held(), (std::vector<int>{9, 5}));
    EXPECT_EQ(scene.offset(), width);
    scene.swipe(false);
    EXPECT_EQ(scene.current(), 9);

    scene.show(3);
    // Page 3 named itself as the page before, so that answer is dropped. Page 9 is free to stand
    // after it, and 3 lies first, at offset 0.
    EXPECT_EQ(scene.held(), (std::vector<int>{3, 9}));
    EXPECT_EQ(scene.offset(), 0);
}

// Releases the container at three awkward moments: with a finger down, inside its own report, and
// during an animated change. In each case the remaining events must run out without reaching the
// released object.
TEST(PageViewControllerTests, AContainerReleasedDuringADragOrAnAnimationLeavesNothingBehind) {
    {
        PagingScene scene;
        scene.show(5);
        // The host keeps only the container's view on screen.
        const auto host = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, width, height});
        host->setHidden(false);
        const std::shared_ptr<UIKit::UIView> view = scene.container->view();
        // The window would otherwise keep the container alive as its root, and resetting the
        // scene's pointer would release nothing.
        scene.window->setRootViewController(nullptr);
        host->addSubview(view);
        // dragBy() and lift() send touches to the scene's window, so it has to be the one that now
        // shows the view.
        scene.window = host;
        scene.dragBy({-20, -100});
        const size_t reports = scene.delegate->reports.size();
        EXPECT_GT(reports, 0u);
        // The view tree keeps the scroll view; its delegate is gone.
        UIKit::UIScrollView& scroll = scene.scrollView();
        scene.container.reset();
        // The touch is still active and the scroll view still moves, but no report may follow from
        // it.
        Testing::touchMove(*host, {width / 2 - 200, height / 2});
        scene.lift();
        Testing::settle(scroll, scene.clock);
        EXPECT_EQ(scene.delegate->reports.size(), reports);
        EXPECT_THAT(scene.source->asked, IsEmpty());
    }
    {
        // Let go of by its delegate while it reports, in the middle of a recentre.
        PagingScene scene;
        scene.show(5);
        scene.window->setRootViewController(nullptr);
        const auto host = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, width, height});
        host->setHidden(false);
        host->addSubview(scene.container->view());
        scene.window = host;
        UIKit::UIScrollView& scroll = scene.scrollView();
        // The second report follows the recentre past the middle of page 6.
        scene.delegate->onReport = [&] {
            // The release happens while the container is still in the middle of its own scroll
            // handling, so it must not depend on its members after the delegate returns.
            if (scene.delegate->reports.size() == 2) scene.container.reset();
        };
        // Moving 160 points takes the offset from 300 to 460, beyond 450, so the window shifts and
        // asks for the page after 6; the report that follows is the second. The move to 200 finds
        // the container gone.
        scene.dragBy({-20, -160, -200});
        scene.lift();
        Testing::settle(scroll, scene.clock);
        EXPECT_EQ(scene.delegate->reports.size(), 2u);
        EXPECT_THAT(scene.source->asked, ElementsAre("after 6"));
    }
    {
        PagingScene scene;
        scene.show(5);
        std::vector<bool> completions;
        scene.container->setViewController(scene.page(8), Direction::forward, true,
                                           [&](bool finished) { completions.push_back(finished); });
        scene.window->setRootViewController(nullptr);
        scene.container.reset();
        scene.clock.advance(PageViewController::transitionDuration);
        Dispatch::MainQueue::drain();
        // The completion still runs, exactly once. Which value it gets is left open.
        EXPECT_EQ(completions.size(), 1u);
        // The neighbours are normally asked for when the slide ends; with the container gone, no
        // question may be asked.
        EXPECT_THAT(scene.source->asked, IsEmpty());
    }
}

} // namespace
