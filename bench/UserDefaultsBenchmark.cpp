// Reads of a present key from a user-defaults suite of a realistic size.

#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Foundation::PropertyListValue;
using Foundation::UserDefaults;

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

// Readers on several threads share the lock.
void objectOfAPresentKeyFromThreads(benchmark::State& state) {
    const auto suite = filledSuite();
    for (auto _ : state) {
        std::optional<PropertyListValue> value = suite->object("com.example.ios.user_defaults.setting_31");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(objectOfAPresentKeyFromThreads)->Threads(4)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The suite's file goes to a temporary folder, removed at the end.
    Foundation::Testing::ScopedUserDefaults sandbox;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
