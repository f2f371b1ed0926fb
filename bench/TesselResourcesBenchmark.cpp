// String accessors of the catalogue as the app calls them: the session region read, the region's
// localization folder resolved, the table lookup, and the formatting.

#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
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

void accessorWithoutArgumentsFromThreads(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::string text = localizable::commonCancel();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(accessorWithoutArgumentsFromThreads)->Threads(4)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
