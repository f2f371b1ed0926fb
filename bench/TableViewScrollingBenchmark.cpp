// A table of 10 000 rows scrolled from top to bottom in 50 point steps, each step a new content
// offset and the layout pass that follows: per step the time, and over the whole scroll the cells
// the table built. Rows are self-sized (a label of one to three wrapped lines pinned to the cell's
// content view) or, for comparison, of a fixed height with the same cells.

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using UIKit::make;

// Builds a fresh window and table for each iteration, then scrolls the table and times that part.
// On layout the table asks Rows for cells, Rows dequeues them under the identifier "Text", and the
// factory registered in scrollTable makes a TextCell and counts it whenever the table needs a new
// one. Both benchmarks run the same function and differ only in whether a row height is set. The
// factory has to be registered before the first layout, since the dequeue depends on it.
constexpr int64_t rowCount = 10000;
constexpr CGFloat step = 50;

class TextCell : public UIKit::UITableViewCell {
public:
    std::shared_ptr<UIKit::UILabel> label = make<UIKit::UILabel>();

protected:
    void setUp() override {
        UITableViewCell::setUp();
        const auto& content = contentView();
        // Zero lifts the line limit, so the label wraps to as many lines as its text needs.
        label->setNumberOfLines(0);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The label must be in the content view before the constraints are activated, because the
        // two views need a common ancestor.
        content->addSubview(label);
        // The constraints run unbroken from the content view's top through the label to its
        // bottom, so the text decides the height: the label's own plus 12 + 12 = 24 points. Bottom
        // and trailing constants are negative because they point inwards.
        UIKit::NSLayoutConstraint::activate({
            label->topAnchor()->constraintEqualTo(content->topAnchor(), 12),
            label->bottomAnchor()->constraintEqualTo(content->bottomAnchor(), -12),
            label->leadingAnchor()->constraintEqualTo(content->leadingAnchor(), 16),
            label->trailingAnchor()->constraintEqualTo(content->trailingAnchor(), -16),
        });
    }
};

class Rows : public UIKit::UITableViewDataSource {
public:
    int64_t tableViewNumberOfRowsInSection(UIKit::UITableView&, int64_t) override { return rowCount; }
    std::shared_ptr<UIKit::UITableViewCell> tableViewCellForRowAt(UIKit::UITableView& table,
                                                                  const Foundation::IndexPath& path) override {
        // The unchecked cast holds only while "Text" is registered with a factory that makes
        // TextCell.
        auto cell = std::static_pointer_cast<TextCell>(table.dequeueReusableCell("Text", path));
        // Texts repeat every three rows (row 0 short, 1 longer, 2 longest, 3 short again), so
        // neighbouring self-sized rows differ in height. A reused cell gets its text replaced
        // here.
        cell->label->setText(texts()[static_cast<size_t>(path.row()) % texts().size()]);
        return cell;
    }

private:
    static const std::array<std::string, 3>& texts() {
        static const std::array<std::string, 3> values{
            "Miso glazed aubergine",
            "Slow-roasted tomatoes with garlic, thyme and a splash of balsamic vinegar, on toasted sourdough",
            "A weeknight noodle soup: ginger, spring onions, a spoonful of chilli crisp, soft eggs and whatever "
            "greens are in the fridge, ready in the time the water takes to boil and the noodles to cook",
        };
        return values;
    }
};

void scrollTable(benchmark::State& state, bool selfSized) {
    int64_t steps = 0;
    double seconds = 0;
    int created = 0;
    size_t mostVisible = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = make<UIKit::UIWindow>(CGRect{0, 0, 375, 667});
        auto table = make<UIKit::UITableView>(CGRect{0, 0, 375, 667});
        auto rows = std::make_shared<Rows>();
        // Reset for each iteration, so cells_created reports the last scroll alone, while steps
        // and seconds add up over all of them.
        created = 0;
        table->register_(
            [&created] {
                ++created;
                return make<TextCell>();
            },
            "Text");
        if (!selfSized) table->setRowHeight(68);
        window->addSubview(table);
        table->setDataSource(rows);
        // Lays out the first screen before the clock starts. The cells built here still count as
        // created.
        table->layoutIfNeeded();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        // The content height is read again at each step, so the end follows any change in it while
        // scrolling. With 10 000 rows of 68 points, 680 000 in all, the last offset is 679 300,
        // which makes 13 586 steps.
        for (CGFloat y = step; y + table->bounds().size.height <= table->contentSize().height; y += step) {
            table->setContentOffset({0, y});
            table->layoutIfNeeded();
            mostVisible = std::max(mostVisible, table->visibleCells().size());
            ++steps;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        benchmark::DoNotOptimize(table->indexPathsForVisibleRows());
        table.reset();
        window.reset();
        // Runs what is still queued on the main queue while timing is paused, so it does not spill
        // into the next iteration.
        Dispatch::MainQueue::drain();
        state.ResumeTiming();
    }
    state.counters["us_per_step"] = seconds * 1e6 / static_cast<double>(std::max<int64_t>(steps, 1));
    state.counters["steps_per_scroll"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["cells_created"] = created;
    state.counters["most_rows_in_view"] = static_cast<double>(mostVisible);
}

void BM_ScrollSelfSizedRows(benchmark::State& state) { scrollTable(state, true); }
void BM_ScrollFixedHeightRows(benchmark::State& state) { scrollTable(state, false); }

} // namespace

BENCHMARK(BM_ScrollSelfSizedRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollFixedHeightRows)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
