// The design-system button: its class-level size for a label-and-icon configuration, next to the
// label's own measurement that dominates it, and a full layout of a live button after its label
// changed (the content update, one measurement and one layout pass).

#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using LumoCore::LumoButton;

constexpr UIKit::UITraitCollection traits{.preferredContentSizeCategory = UIKit::UIContentSizeCategory::large,
                                      .displayScale = 3};

LumoButton::Configuration saveRecipe() {
    LumoButton::Configuration configuration = LumoButton::Configuration::primaryOrange();
    configuration.label.setValue("Save recipe", UIKit::UIControlState::normal());
    configuration.icon.setValue(LumoCore::LumoIcon::chevronBack(), UIKit::UIControlState::normal());
    return configuration;
}

void preferredSizeLabelAndIcon(benchmark::State& state) {
    const LumoButton::Configuration configuration = saveRecipe();
    for (auto _ : state) {
        auto size = LumoButton::preferredSize(configuration, traits, UIKit::UIControlState::normal());
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(preferredSizeLabelAndIcon);

// What the size is made of: the label's own measurement in the button's layout model.
void labelMeasurementAlone(benchmark::State& state) {
    const LumoButton::Configuration configuration = saveRecipe();
    const LumoButton::LayoutState layout(configuration.baseAppearance, "Save recipe", std::nullopt,
                                         configuration.appearance.value(UIKit::UIControlState::normal()), traits);
    for (auto _ : state) {
        auto size = layout.calculateLabelSize();
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(labelMeasurementAlone);

// Counts the work of a pass, so that the figures show none of it is done twice.
class CountingButton : public LumoButton {
public:
    using LumoButton::LumoButton;
    mutable int64_t measurements = 0;
    int64_t layouts = 0;
    CoreGraphics::CGSize preferredContentViewSize() const override {
        ++measurements;
        return LumoButton::preferredContentViewSize();
    }
    void layoutSubviews() override {
        ++layouts;
        LumoButton::layoutSubviews();
    }
};

void layoutAfterLabelChange(benchmark::State& state) {
    auto window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    auto button = UIKit::make<CountingButton>(saveRecipe());
    window->addSubview(button);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    UIKit::NSLayoutConstraint::activate({button->leadingAnchor()->constraintEqualTo(window->leadingAnchor(), 20),
                                         button->topAnchor()->constraintEqualTo(window->topAnchor(), 20)});
    window->layoutIfNeeded();
    const std::string labels[] = {"Save recipe", "Saved"};
    button->measurements = 0;
    button->layouts = 0;
    size_t next = 1;
    for (auto _ : state) {
        button->modifyLabel([&](LumoButton::LabelStore& store) { store.setValue(labels[next], UIKit::UIControlState::normal()); });
        next ^= 1;
        window->layoutIfNeeded();
    }
    state.counters["measurements"] = benchmark::Counter(double(button->measurements), benchmark::Counter::kAvgIterations);
    state.counters["layouts"] = benchmark::Counter(double(button->layouts), benchmark::Counter::kAvgIterations);
    button->removeFromSuperview();
    window.reset();
    Dispatch::MainQueue::drain();
}
BENCHMARK(layoutAfterLabelChange);

} // namespace

BENCHMARK_MAIN();
