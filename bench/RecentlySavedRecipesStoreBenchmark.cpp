// The recently-saved recipes store at 10 to 100 000 rows: replacing the whole list, adding one
// bookmark, and one added bookmark reaching an observer (the write, then the main queue until the
// observer has read the new first row and the count).

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/RecentlySavedRecipesDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Entityset::Bookmark;
using Storehold::RecentlySavedRecipesDataStore;

// A fresh database file in a folder of its own, removed with the store.
class ScratchStore {
public:
    ScratchStore() {
        store_ = std::make_shared<RecentlySavedRecipesDataStore>(
            Storehold::Database::make(folder_.url("default.realm")));
    }
    ~ScratchStore() {
        store_.reset();
        Dispatch::MainQueue::drain();
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    RecentlySavedRecipesDataStore& operator*() const { return *store_; }
    RecentlySavedRecipesDataStore* operator->() const { return store_.get(); }

private:
    const Foundation::Testing::TemporaryDirectory folder_{"RecentlySavedBenchmark"};
    std::shared_ptr<RecentlySavedRecipesDataStore> store_;
};

// Shaped like a page of the saved-recipes list: the server hands out bookmark ids rising.
Bookmark bookmark(std::int64_t id) {
    const std::string number = std::to_string(id);
    return Bookmark{
        .id = id,
        .recipe = Entityset::Recipe{.id = 1'000'000 + id,
                                    .title = "Slow-cooked tomato and bean stew number " + number,
                                    .image = Entityset::Image{.id = "img-" + number,
                                                              .url = Foundation::URL::fromString(
                                                                  "https://img.cook.example/recipes/" + number)},
                                    .href = *Foundation::URL::fromString("https://cook.example/recipes/" + number)},
        .visitedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700'000'000.0 + static_cast<double>(id))};
}

std::vector<Bookmark> bookmarks(std::int64_t count) {
    std::vector<Bookmark> made;
    made.reserve(static_cast<std::size_t>(count));
    for (std::int64_t id = count; id >= 1; --id) made.push_back(bookmark(id));
    return made;
}

void replaceAll(benchmark::State& state) {
    const ScratchStore store;
    const auto rows = bookmarks(state.range(0));
    for (auto _ : state) store->replaceRecentlySavedRecipes(rows);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void addOne(benchmark::State& state) {
    const ScratchStore store;
    store->replaceRecentlySavedRecipes(bookmarks(state.range(0)));
    std::int64_t next = state.range(0);
    for (auto _ : state) store->addRecentlySavedRecipes({bookmark(++next)});
}

void deliverOneChange(benchmark::State& state) {
    const ScratchStore store;
    store->replaceRecentlySavedRecipes(bookmarks(state.range(0)));
    std::int64_t heard = -1;
    std::size_t count = 0;
    auto token = store->observeRecentlySavedRecipes([&](Storehold::ResultsCollectionChange<Bookmark> change) {
        const auto results = change.result();
        if (!results || !results->isSuccess()) return;
        const auto first = results->successValue().first();
        heard = first && first->isSuccess() ? *first->successValue().id : -1;
        count = results->successValue().count();
    });
    Dispatch::MainQueue::drain();
    std::int64_t next = state.range(0);
    for (auto _ : state) {
        store->addRecentlySavedRecipes({bookmark(++next)});
        Dispatch::MainQueue::drain();
        if (heard != next) state.SkipWithError("the observer did not hear the change");
    }
    benchmark::DoNotOptimize(count);
    token->invalidate();
}

// The before-figures of the largest sizes took minutes: pass --benchmark_filter to leave them out.
void sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t rows : {10, 1'000, 10'000, 100'000}) benchmark->Arg(rows);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(replaceAll)->Apply(sizes);
BENCHMARK(addOne)->Apply(sizes);
BENCHMARK(deliverOneChange)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
