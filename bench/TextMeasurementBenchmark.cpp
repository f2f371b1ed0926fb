// Measuring label texts with HarfBuzz: a button title prepared once, the same title built from a
// font descriptor as a layout model does on every pass, and a paragraph wrapped at a width and
// measured at an unbounded one (DBL_MAX, as the sizing code passes it).

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/CoreText/CTFontManager.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Fonts/UIFontDescriptor.hpp"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using UIKit::NSAttributedString;
using UIKit::NSAttributedStringKey;
using UIKit::NSStringDrawingOptions;
using UIKit::UIFont;
using UIKit::UIFontDescriptor;

// Each benchmark registers the fonts, then calls boundingRect in a loop and hands the result to
// DoNotOptimize so that the call is not removed. They differ in what is left inside the loop and
// in the width given. The two title benchmarks separate the cost of building the font and string
// from that of measuring, and the two paragraph benchmarks separate wrapping from a single
// unbounded width.
constexpr double unbounded = std::numeric_limits<double>::max();

// The function-local static runs the registration once, however many benchmarks call this. Process
// scope makes the fonts last for the remaining ones.
void registerNotoSans() {
    static const bool registered = [] {
        for (const char* style : {"Regular", "Medium", "SemiBold", "Bold"})
            CoreText::CTFontManagerRegisterFontsForURL(
                Foundation::URL::fileURLWithPath(std::string("/usr/share/fonts/truetype/noto/NotoSans-") + style +
                                                 ".ttf"),
                CoreText::CTFontManagerScope::process);
        return true;
    }();
    (void)registered;
}

// Makes a new descriptor and asks for a new font on each call, keeping nothing here, which is what
// the benchmark from a descriptor relies on. The final 0 follows the UIKit convention of taking
// the size from the descriptor, here 16.
UIKit::UIFontRef buttonFont() {
    return UIFont::make(UIFontDescriptor({.family = "Noto Sans",
                                          .size = 16,
                                          .traits = UIKit::UIFontDescriptorTraits{.weight = UIFont::Weight::medium()},
                                          .cascadeList = std::vector<UIFontDescriptor>{}}),
                        0);
}

void measurePreparedButtonTitle(benchmark::State& state) {
    registerNotoSans();
    // Built before the loop, so font and string creation stay out of the figure.
    const NSAttributedString title("Save recipe", {{NSAttributedStringKey::font(), buttonFont()},
                                                   {NSAttributedStringKey::kern(), -0.2}});
    for (auto _ : state) {
        auto rect = title.boundingRect({unbounded, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin());
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(measurePreparedButtonTitle);

void measureButtonTitleFromDescriptor(benchmark::State& state) {
    registerNotoSans();
    for (auto _ : state) {
        // Same text and attributes as the prepared title, but made in every iteration. The
        // difference between the two results is the price of not keeping the string.
        const NSAttributedString title("Save recipe", {{NSAttributedStringKey::font(), buttonFont()},
                                                       {NSAttributedStringKey::kern(), -0.2}});
        auto rect = title.boundingRect({unbounded, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin());
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(measureButtonTitleFromDescriptor);

void measureWrappedParagraph(benchmark::State& state) {
    registerNotoSans();
    const NSAttributedString paragraph(
        "Something went wrong while loading your recipes. Check your connection and try again in a moment.",
        {{NSAttributedStringKey::font(), buttonFont()->withSize(14)}});
    for (auto _ : state) {
        // Only the width is limited, so the text wraps at 240 points and the height can grow
        // freely. The line fragment option is what asks for multi-line layout.
        auto rect = paragraph.boundingRect({240, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin());
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(measureWrappedParagraph);

void measureUnboundedParagraph(benchmark::State& state) {
    registerNotoSans();
    const NSAttributedString paragraph(
        "Something went wrong while loading your recipes. Check your connection and try again in a moment.",
        {{NSAttributedStringKey::font(), buttonFont()->withSize(14)}});
    for (auto _ : state) {
        // Same text and font as the wrapped paragraph, so only the width differs. Arithmetic on
        // such a width is delicate: adding 1 to DBL_MAX leaves it unchanged, while doubling it
        // gives infinity.
        auto rect = paragraph.boundingRect({unbounded, unbounded}, NSStringDrawingOptions::usesLineFragmentOrigin());
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(measureUnboundedParagraph);

} // namespace

BENCHMARK_MAIN();
