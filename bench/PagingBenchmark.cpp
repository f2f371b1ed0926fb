// The paging container swiped through 1000 pages, one simulated drag per page turn (a finger
// moving 60 % of a page and lifting with a flick, then the deceleration onto the next page on a
// manual clock): per turn the time, and over the whole run the most pages the container held at
// once, the most pages alive at once and the data-source calls. Pages are built when the data
// source is asked, so only the container and its memos keep them alive.

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/ScrollTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewController.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDataSource.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDelegate.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

namespace {

using CoreGraphics::CGFloat;
using TesselAppBase::PageViewController;

// Drives a PageViewController from page 0 to page 999 by simulated drags and reports time,
// callback counts and peak page counts. Pages serves as both data source and delegate: it makes a
// Page on request and, at each callback, samples how many children the container holds and how
// many Page objects exist. The benchmark sets up and tears down a container per iteration with the
// timer paused, and checks after each drag that the expected page is current. The counters are
// filled in after the last iteration.
constexpr int64_t pageCount = 1000;
constexpr CGFloat pageWidth = 375;

// One count for the whole process, raised and lowered by Page's constructor and destructor. It
// carries over between iterations, so pages left from one run would inflate the next run's peak.
int64_t& pagesAlive() {
    static int64_t count = 0;
    return count;
}

class Page : public UIKit::UIViewController {
public:
    explicit Page(int64_t number) : number(number) { ++pagesAlive(); }
    ~Page() override { --pagesAlive(); }
    const int64_t number;
};

// Null gives -1. The cast is unchecked, so a non-null controller passed here must be a Page.
int64_t numberOf(const std::shared_ptr<UIKit::UIViewController>& page) {
    return page ? std::static_pointer_cast<Page>(page)->number : -1;
}

class Pages : public TesselAppBase::PageViewControllerDataSource, public TesselAppBase::PageViewControllerDelegate {
public:
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerBefore(
        PageViewController& container, const std::shared_ptr<UIKit::UIViewController>& page) override {
        ++calls;
        note(container);
        // Page 0 leads to -1, and the null returned for it marks the start of the range.
        const int64_t number = numberOf(page) - 1;
        return number >= 0 ? UIKit::make<Page>(number) : nullptr;
    }
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerAfter(
        PageViewController& container, const std::shared_ptr<UIKit::UIViewController>& page) override {
        ++calls;
        note(container);
        // Page 999 leads to 1000, which equals pageCount, so null marks the end.
        const int64_t number = numberOf(page) + 1;
        return number < pageCount ? UIKit::make<Page>(number) : nullptr;
    }
    void pageViewController(PageViewController& container, const std::shared_ptr<UIKit::UIViewController>&,
                            const std::shared_ptr<UIKit::UIViewController>&, CGFloat progress) override {
        ++reports;
        benchmark::DoNotOptimize(progress);
        note(container);
    }

    // Peaks are only as fine as the callbacks that sample them. The data-source methods call this
    // before making the requested page, so that page can first show up in a later sample.
    void note(const PageViewController& container) {
        mostHeld = std::max(mostHeld, static_cast<int64_t>(container.children().size()));
        mostAlive = std::max(mostAlive, pagesAlive());
    }

    int64_t calls = 0;
    int64_t reports = 0;
    int64_t mostHeld = 0;
    int64_t mostAlive = 0;
};

// Looks at direct subviews only and takes the first scroll view, aborting if there is none. The
// reference does not own the view, so it must not be used once the container is released.
UIKit::UIScrollView& scrollViewOf(PageViewController& container) {
    for (const auto& subview : container.view()->subviews()) {
        if (auto* scroll = dynamic_cast<UIKit::UIScrollView*>(subview.get())) return *scroll;
    }
    std::abort();
}

void BM_SwipeThroughPages(benchmark::State& state) {
    int64_t turns = 0;
    double seconds = 0;
    int64_t calls = 0;
    int64_t reports = 0;
    int64_t mostHeld = 0;
    int64_t mostAlive = 0;
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Dispatch::Testing::ManualClock clock;
        auto pages = std::make_shared<Pages>();
        auto container = UIKit::make<PageViewController>();
        container->setDataSource(pages);
        container->setDelegate(pages);
        auto window = UIKit::Testing::showInWindow(container, {pageWidth, 667});
        container->setViewController(UIKit::make<Page>(0), PageViewController::NavigationDirection::forward, false);
        UIKit::UIScrollView& scroll = scrollViewOf(*container);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int64_t page = 1; page < pageCount; ++page) {
            // Moves the finger 0.6 * 375 = 225 to the left, which turns forward. The settle call
            // that follows must finish the deceleration before the current page is read.
            UIKit::Testing::drag(scroll, {-pageWidth * 0.6, 0}, {-900, 0});
            UIKit::Testing::settle(scroll, clock);
            // Compares with the loop's own index, so a turn that fails to advance leaves the
            // container one behind and later single-page turns count as missed too.
            if (numberOf(container->currentViewController()) != page) ++missed;
            ++turns;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // Calls and reports are overwritten, so they describe the last iteration alone, including
        // anything asked during its setup. The peaks below keep the maximum over all iterations.
        calls = pages->calls;
        reports = pages->reports;
        mostHeld = std::max(mostHeld, pages->mostHeld);
        mostAlive = std::max(mostAlive, pages->mostAlive);
        // Releases the container and window, then drains the main queue so that work still queued
        // there cannot hold pages into the next iteration.
        container.reset();
        window.reset();
        Dispatch::MainQueue::drain();
        state.ResumeTiming();
    }
    state.counters["us_per_turn"] = seconds * 1e6 / static_cast<double>(std::max<int64_t>(turns, 1));
    state.counters["data_source_calls"] = static_cast<double>(calls);
    // One iteration makes 999 turns, since page 0 is shown without a drag; the calls of one
    // iteration are divided by that.
    state.counters["calls_per_turn"] = static_cast<double>(calls) / static_cast<double>(pageCount - 1);
    state.counters["reports_per_turn"] = static_cast<double>(reports) / static_cast<double>(pageCount - 1);
    state.counters["most_pages_held"] = static_cast<double>(mostHeld);
    state.counters["most_pages_alive"] = static_cast<double>(mostAlive);
    state.counters["turns_missed"] = static_cast<double>(missed);
}

} // namespace

BENCHMARK(BM_SwipeThroughPages)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
