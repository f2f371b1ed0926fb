// Localized-string lookups in a bundle whose table has the size of the app's catalogue.

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;

constexpr int keyCount = 2000;

// A scratch bundle: Info.plist and en.lproj/Localizable.strings with keyCount keys.
class SampleBundle {
public:
    SampleBundle() {
        fs::create_directories(root_ / "en.lproj");
        std::ofstream(root_ / "Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>CFBundleDevelopmentRegion</key><string>en</string></dict></plist>";
        std::ofstream table(root_ / "en.lproj" / "Localizable.strings");
        for (int index = 0; index < keyCount; ++index) {
            table << "/* Shown on screen " << index << " */\n"
                  << "\"feature_screen_element_" << index << "\" = \"Localized text number " << index
                  << ", %@\";\n";
        }
        table << "\"common.retry\" = \"Retry\";\n";
    }
    const fs::path& root() const { return folder_.path(); }

private:
    const Foundation::Testing::TemporaryDirectory folder_{"BundleBenchmark"};
    const fs::path& root_ = folder_.path();
};

const SampleBundle& sampleBundle() {
    static const SampleBundle sample;
    return sample;
}

std::shared_ptr<Bundle> bundle() {
    static const std::shared_ptr<Bundle> opened = [] {
        auto made = Bundle::fromPath(sampleBundle().root().string());
        // Resolve the table once, as the first lookup of a running app does.
        benchmark::DoNotOptimize(made->localizedString("common.retry"));
        return made;
    }();
    return opened;
}

// The returned text (35 bytes) is longer than the small-string buffer, so it allocates once.
void localizedStringOfAPresentKey(benchmark::State& state) {
    const auto sample = bundle();
    for (auto _ : state) {
        std::string text = sample->localizedString("feature_screen_element_1234", "", std::nullopt);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(localizedStringOfAPresentKey);

// A short text fits the small-string buffer: the lookup allocates nothing.
void localizedStringOfAPresentShortKey(benchmark::State& state) {
    const auto sample = bundle();
    for (auto _ : state) {
        std::string text = sample->localizedString("common.retry", "", std::nullopt);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(localizedStringOfAPresentShortKey);

void localizedStringOfAMissingKey(benchmark::State& state) {
    const auto sample = bundle();
    for (auto _ : state) {
        std::string text = sample->localizedString("missing", "__FALLBACK__", std::nullopt);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(localizedStringOfAMissingKey);

void localizedStringOfAPresentKeyFromThreads(benchmark::State& state) {
    const auto sample = bundle();
    for (auto _ : state) {
        std::string text = sample->localizedString("feature_screen_element_1234", "", std::nullopt);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(localizedStringOfAPresentKeyFromThreads)->Threads(4)->UseRealTime();

// A lookup that opens the localization folder as a bundle each time, with no bundle kept
// between calls: the folder check, the table file check and the per-file cache.
void localizedStringThroughAFreshFolderBundle(benchmark::State& state) {
    const std::string folder = (sampleBundle().root() / "en.lproj").string();
    benchmark::DoNotOptimize(bundle());
    for (auto _ : state) {
        const auto localization = Bundle::fromPath(folder);
        std::string text = localization->localizedString("feature_screen_element_1234", "__FALLBACK__", std::nullopt);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(localizedStringThroughAFreshFolderBundle);

} // namespace

BENCHMARK_MAIN();
