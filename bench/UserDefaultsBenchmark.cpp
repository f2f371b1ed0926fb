// Reads of a present key from a user-defaults suite of a realistic size, from one and from several
// threads, and how many file writes a steady stream of sets costs.

#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/Testing/UserDefaultsFileWriteCounter.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Foundation::PropertyListValue;
using Foundation::UserDefaults;
using Foundation::Testing::ScopedUserDefaults;
using Foundation::Testing::UserDefaultsFileWriteCounter;

ScopedUserDefaults* sandbox = nullptr;

std::shared_ptr<UserDefaults> filledSuite() {
    static const std::shared_ptr<UserDefaults> suite = [] {
        auto made = UserDefaults::fromSuiteName("group.benchmark");
        made->register_({{"registered.flag", true}});
        // Keys shaped like the app's: legacy prefixed names and bare ones.
        for (int index = 0; index < 60; ++index) {
            made->set(index, "com.example.ios.user_defaults.setting_" + std::to_string(index));
            made->set("value " + std::to_string(index), "KTSetting" + std::to_string(index));
        }
        made->set(true, "KTIsUserUnregistered");
        made->set("JP", "regionId");
        made->synchronize();
        return made;
    }();
    return suite;
}

void objectOfAPresentIntegerKey(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) {
        std::optional<PropertyListValue> value = suite->object("com.example.ios.user_defaults.setting_31");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(objectOfAPresentIntegerKey);

void objectOfAPresentTextKey(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) {
        std::optional<PropertyListValue> value = suite->object("regionId");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(objectOfAPresentTextKey);

void boolOfAPresentKey(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) benchmark::DoNotOptimize(suite->bool_("KTIsUserUnregistered"));
}
BENCHMARK(boolOfAPresentKey);

void objectOfARegisteredKey(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) {
        std::optional<PropertyListValue> value = suite->object("registered.flag");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(objectOfARegisteredKey);

// Total reads per second of all threads together (items_per_second): with reads that scale, 4
// threads give about 4 times the figure of one.
void readsOfOneSuiteFromThreads(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) {
        std::optional<PropertyListValue> value = suite->object("com.example.ios.user_defaults.setting_31");
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readsOfOneSuiteFromThreads)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

// One set every 20 ms for three seconds, as a slider or a progress value might write; the
// counters give the file writes it cost and the writes per second.
void fileWritesOfSetsTwentyMillisecondsApart(benchmark::State& state) {
    auto suite = UserDefaults::fromSuiteName("group.benchmark.stream");
    suite->set(0, "progress");
    suite->synchronize();
    UserDefaultsFileWriteCounter writes(sandbox->filePath("group.benchmark.stream"));
    if (!writes.isValid()) {
        state.SkipWithError("inotify is not available");
        return;
    }
    constexpr auto interval = std::chrono::milliseconds(20);
    constexpr int setCount = 150;
    int sets = 0;
    for (auto _ : state) {
        auto next = std::chrono::steady_clock::now();
        for (int index = 1; index <= setCount; ++index) {
            suite->set(index, "progress");
            ++sets;
            next += interval;
            std::this_thread::sleep_until(next);
        }
        // Let the last coalesced write land.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    const int written = writes.count();
    state.counters["sets"] = sets;
    state.counters["fileWrites"] = written;
    state.counters["fileWritesPerSecond"] =
        static_cast<double>(written) / (setCount * std::chrono::duration<double>(interval).count());
}
BENCHMARK(fileWritesOfSetsTwentyMillisecondsApart)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A set and a synchronize on a suite of 2 000 keys: the cost of one whole-file write.
void synchronizeOfALargeSuiteAfterOneSet(benchmark::State& state) {
    auto suite = UserDefaults::fromSuiteName("group.benchmark.large");
    for (int index = 0; index < 2000; ++index) suite->set("value " + std::to_string(index), "key" + std::to_string(index));
    suite->synchronize();
    int count = 0;
    for (auto _ : state) {
        suite->set(++count, "key7");
        benchmark::DoNotOptimize(suite->synchronize());
    }
}
BENCHMARK(synchronizeOfALargeSuiteAfterOneSet)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The suites' files go to a temporary folder, removed at the end.
    ScopedUserDefaults scoped;
    sandbox = &scoped;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sandbox = nullptr;
    return 0;
}
