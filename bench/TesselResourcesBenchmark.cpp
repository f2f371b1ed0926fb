// String accessors of the catalogue as the app calls them: the session region read, the region's
// localization folder resolved, the table lookup, and the formatting; beside them the table
// lookup in the folder alone, which the accessor without arguments should stay within twice of.

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselResources/Main/LocalizationBundle.hpp"
#include "TesselResources/Main/R.hpp"

#include <benchmark/benchmark.h>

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
