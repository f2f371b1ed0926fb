// String accessors of the catalogue as the app calls them: the session region read, the region's
// localization folder resolved, the table lookup, and the formatting; beside them the table
// lookup in the folder alone, which the accessor without arguments should stay within twice of.

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselResources/Main/LocalizationBundle.hpp"
#include "TesselResources/Main/R.hpp"
#include "bench/SideBySide.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace {

namespace localizable = TesselResources::R::string::localizable;

// The session store over a scratch suite, with the region whose folder is the English one.
void prepare() {
    static const bool ready = [] {
        static Foundation::Testing::ScopedUserDefaults scratch;
        Core::SessionDataStore::shared()->setRegion(Core::Region::us);
        benchmark::DoNotOptimize(localizable::commonCancel());
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void accessorWithoutArguments(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::string text = localizable::commonCancel();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(accessorWithoutArguments);

void accessorWithTwoTexts(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::string text = localizable::inbox_title_adminMessage("Ayu", "Your recipe is featured");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(accessorWithTwoTexts);

// The parts of a call, for comparison.
void sessionRegionRead(benchmark::State& state) {
    prepare();
    const auto& store = Core::SessionDataStore::shared();
    for (auto _ : state) benchmark::DoNotOptimize(store->region());
}
BENCHMARK(sessionRegionRead);

// The lookup underneath: the text of the key in the region's folder, resolved beforehand.
void bundleLookup(benchmark::State& state) {
    prepare();
    const auto folder = TesselResources::localizationBundle(Core::Region(Core::Region::us).localization());
    if (!folder) return state.SkipWithError("no English folder");
    for (auto _ : state) {
        std::string text = folder->localizedString("common.cancel", "__FALLBACK__", "Localizable");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(bundleLookup);

// The accessor and the lookup underneath in alternating batches on one thread, timed by the
// thread's CPU time so that other processes on a busy machine weigh on both alike; cost_ratio is
// the accessor's cost over the lookup's (the goal: at most 2).
void accessorAgainstBundleLookup(benchmark::State& state) {
    prepare();
    const auto folder = TesselResources::localizationBundle(Core::Region(Core::Region::us).localization());
    if (!folder) return state.SkipWithError("no English folder");
    constexpr int batch = 256;
    const auto cpuNow = Bench::ThreadCPUClock::now;
    std::chrono::nanoseconds accessorTime{}, lookupTime{};
    auto timeAccessor = [&] {
        const auto start = cpuNow();
        for (int i = 0; i < batch; ++i) {
            std::string text = localizable::commonCancel();
            benchmark::DoNotOptimize(text);
        }
        accessorTime += cpuNow() - start;
    };
    auto timeLookup = [&] {
        const auto start = cpuNow();
        for (int i = 0; i < batch; ++i) {
            std::string text = folder->localizedString("common.cancel", "__FALLBACK__", "Localizable");
            benchmark::DoNotOptimize(text);
        }
        lookupTime += cpuNow() - start;
    };
    std::int64_t rounds = 0;
    for (auto _ : state) Bench::inAlternatingOrder(rounds++, timeLookup, timeAccessor);
    const double calls = static_cast<double>(std::max<std::int64_t>(rounds, 1) * batch);
    state.counters["accessor_ns"] = static_cast<double>(accessorTime.count()) / calls;
    state.counters["lookup_ns"] = static_cast<double>(lookupTime.count()) / calls;
    state.counters["cost_ratio"] =
        static_cast<double>(accessorTime.count()) / static_cast<double>(std::max<std::int64_t>(lookupTime.count(), 1));
}
BENCHMARK(accessorAgainstBundleLookup);

// Throughput: the items per second of all threads together.
void accessorWithoutArgumentsFromThreads(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::string text = localizable::commonCancel();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(accessorWithoutArgumentsFromThreads)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
