// A full constraint layout pass of a 200-view tree after the window's width changes: a vertical
// stack of 50 rows, each row an image and two text lines placed by constraints. The image and
// texts are views with fixed intrinsic sizes standing in for an image view and labels.

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UIView;
using UIKit::make;

// Times constraint layout on a tree that Screen builds and lays out once in its constructor. One
// benchmark keeps a single Screen and flips the window's width before each pass, so it measures
// relayout of an existing tree. The other makes a new Screen per iteration, so construction, first
// pass and teardown all fall into its figure. Sized gives the leaves a constant intrinsic size,
// which keeps text measurement and image work out of both timings.
class Sized : public UIView {
public:
    explicit Sized(CGSize size) : size_(size) {}
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

struct Screen {
    std::shared_ptr<UIKit::UIWindow> window = make<UIKit::UIWindow>(CGRect{0, 0, 375, 4000});
    std::shared_ptr<UIKit::UIStackView> stack = make<UIKit::UIStackView>();
    size_t views = 0;

    Screen() {
        stack->setAxis(UIKit::UILayoutConstraintAxis::vertical);
        window->addSubview(stack);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        // No bottom constraint is set: the window fixes the stack's top and width, and the height
        // has to come from the rows.
        NSLayoutConstraint::activate({stack->topAnchor()->constraintEqualTo(window->topAnchor()),
                                      stack->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
                                      stack->trailingAnchor()->constraintEqualTo(window->trailingAnchor())});
        // The stack counts as one and each row adds four, giving 1 + 50 * 4 = 201; the window is
        // left out.
        views = 1;
        for (int i = 0; i < 50; ++i) {
            auto row = make<UIView>();
            auto image = make<Sized>(CGSize{40, 40});
            auto title = make<Sized>(CGSize{180, 20});
            auto subtitle = make<Sized>(CGSize{120, 16});
            for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{image, title, subtitle}) {
                row->addSubview(view);
                view->setTranslatesAutoresizingMaskIntoConstraints(false);
            }
            // The chain down through the texts fixes the row's height: 8 + 20 + 4 + 16 + 8 = 56.
            // The image, 40 high and centred, then has exactly the 8 above it that its inequality
            // demands. Across, the title runs from 16 + 40 + 12 = 68 to 248, inside the limit of
            // 304 even at width 320, so neither width squeezes the texts.
            NSLayoutConstraint::activate({
                image->leadingAnchor()->constraintEqualTo(row->leadingAnchor(), 16),
                image->centerYAnchor()->constraintEqualTo(row->centerYAnchor()),
                image->topAnchor()->constraintGreaterThanOrEqualTo(row->topAnchor(), 8),
                title->leadingAnchor()->constraintEqualTo(image->trailingAnchor(), 12),
                title->trailingAnchor()->constraintLessThanOrEqualTo(row->trailingAnchor(), -16),
                title->topAnchor()->constraintEqualTo(row->topAnchor(), 8),
                subtitle->leadingAnchor()->constraintEqualTo(title->leadingAnchor()),
                subtitle->trailingAnchor()->constraintLessThanOrEqualTo(row->trailingAnchor(), -16),
                subtitle->topAnchor()->constraintEqualTo(title->bottomAnchor(), 4),
                subtitle->bottomAnchor()->constraintEqualTo(row->bottomAnchor(), -8),
            });
            stack->addArrangedSubview(row);
            views += 4;
        }
        // Runs the first pass here, so the width-change benchmark starts from a tree already laid
        // out.
        window->layoutIfNeeded();
    }
};

void BM_LayoutPassAfterWidthChange(benchmark::State& state) {
    Screen screen;
    bool narrow = false;
    for (auto _ : state) {
        // The tree was built at 375, so beginning with 320 makes the first iteration a real change
        // of width too.
        narrow = !narrow;
        screen.window->setFrame({0, 0, narrow ? 320.0 : 375.0, 4000});
        screen.window->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.stack->frame());
    }
    state.counters["views"] = static_cast<double>(screen.views);
}
BENCHMARK(BM_LayoutPassAfterWidthChange)->Unit(benchmark::kMicrosecond);

void BM_BuildAndFirstPass(benchmark::State& state) {
    for (auto _ : state) {
        Screen screen;
        benchmark::DoNotOptimize(screen.stack->frame());
    }
}
BENCHMARK(BM_BuildAndFirstPass)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
