#include "Outside/Storehold/RecentlySavedRecipesDataStore.hpp"

#include "Outside/Storehold/Tests/FileBytes.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Entityset::Bookmark;
using Storehold::Database;
using Storehold::RecentlySavedRecipesDataStore;
using Foundation::Testing::TemporaryDirectory;

Bookmark bookmark(std::optional<std::int64_t> id, std::int64_t recipeId, std::string title = "Soup") {
    const auto href = *Foundation::URL::fromString("https://cook.example/recipes/" + std::to_string(recipeId));
    return Bookmark{.id = id,
                    .recipe = Entityset::Recipe{.id = recipeId,
                                                .title = std::move(title),
                                                .image = Entityset::Image{.id = "i" + std::to_string(recipeId)},
                                                .href = href},
                    .visitedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(1000)};
}

std::vector<std::int64_t> recipeIds(const Storehold::ResultsCollection<Bookmark>& bookmarks) {
    std::vector<std::int64_t> ids;
    for (const auto& element : *bookmarks.snapshot())
        ids.push_back(element.isSuccess() ? element.successValue().recipe->id : -1);
    return ids;
}

class RecentlySavedRecipesDataStoreTests : public testing::Test {
protected:
    void TearDown() override { Dispatch::MainQueue::drain(); }
    std::shared_ptr<RecentlySavedRecipesDataStore> makeStore() {
        return std::make_shared<RecentlySavedRecipesDataStore>(Database::make(folder.url("default.realm")));
    }
    TemporaryDirectory folder{"StoreholdTests"};
};

TEST_F(RecentlySavedRecipesDataStoreTests, KeepsTheLatestSavedFirstAcrossReplaceAddAndRemove) {
    auto store = makeStore();
    store->replaceRecentlySavedRecipes({bookmark(50, 1), bookmark(40, 2), bookmark(std::nullopt, 9)});
    // A later page holds older bookmarks; a fresh save holds the newest; a recipe saved again moves.
    store->addRecentlySavedRecipes({bookmark(30, 3), bookmark(20, 4)});
    store->addRecentlySavedRecipes({bookmark(60, 4, "Soup again")});
    EXPECT_EQ(recipeIds(store->recentlySavedRecipes()), (std::vector<std::int64_t>{4, 1, 2, 3, 9}));

    store->removeRecentlySavedRecipe(2);
    store->removeRecentlySavedRecipe(77);   // not stored: nothing
    // A bookmark without a recipe cannot be shown or removed by recipe: it is not stored.
    store->addRecentlySavedRecipes({Bookmark{.id = 70}});
    EXPECT_EQ(recipeIds(store->recentlySavedRecipes()), (std::vector<std::int64_t>{4, 1, 3, 9}));

    // Reopened, a row reads back as what was written.
    store.reset();
    auto reopened = makeStore();
    const auto first = reopened->recentlySavedRecipes().first();
    ASSERT_TRUE(first && first->isSuccess());
    EXPECT_EQ(first->successValue(), bookmark(60, 4, "Soup again"));

    reopened->replaceRecentlySavedRecipes({bookmark(1, 8)});
    EXPECT_EQ(recipeIds(reopened->recentlySavedRecipes()), (std::vector<std::int64_t>{8}));
    reopened->replaceRecentlySavedRecipes({});
    EXPECT_TRUE(reopened->recentlySavedRecipes().isEmpty());
}

TEST_F(RecentlySavedRecipesDataStoreTests, ObserversHearEachWriteAfterItCommittedOnTheMainQueue) {
    auto store = makeStore();
    std::vector<std::vector<std::int64_t>> seen;
    auto token = store->observeRecentlySavedRecipes([&](Storehold::ResultsCollectionChange<Bookmark> change) {
        EXPECT_TRUE(Dispatch::isMainThread());
        seen.push_back(recipeIds(change.result()->value().value()));
    });
    store->addRecentlySavedRecipes({bookmark(1, 1)});
    EXPECT_TRUE(seen.empty());
    Dispatch::MainQueue::drain();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), (std::vector<std::int64_t>{1}));

    store->replaceRecentlySavedRecipes({});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(seen.back(), (std::vector<std::int64_t>{}));

    const auto heard = seen.size();
    token->invalidate();
    store->addRecentlySavedRecipes({bookmark(2, 2)});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(seen.size(), heard);
}

std::vector<Bookmark> values(const Storehold::ResultsCollection<Bookmark>& bookmarks) {
    std::vector<Bookmark> result;
    for (const auto& element : *bookmarks.snapshot()) result.push_back(element.successValue());
    return result;
}

// The store keeps what it read and applies its own small writes to it: after any run of them the
// list must be what a fresh read of the file gives, element by element and through first, count
// and index alike.
TEST_F(RecentlySavedRecipesDataStoreTests, AListKeptAcrossManySmallWritesIsWhatAFreshReadShows) {
    auto store = makeStore();
    std::vector<Bookmark> page;
    for (std::int64_t id = 600; id >= 1; --id) page.push_back(bookmark(id * 10, id));
    store->replaceRecentlySavedRecipes(page);
    const auto live = store->recentlySavedRecipes();
    ASSERT_EQ(live.count(), 600u);

    const auto expectSameAsAFreshRead = [&](int step) {
        SCOPED_TRACE("after step " + std::to_string(step));
        const auto fresh = RecentlySavedRecipesDataStore(Database::make(folder.url("default.realm"))).recentlySavedRecipes();
        const auto expected = values(fresh);
        ASSERT_EQ(values(live), expected);
        ASSERT_EQ(live.count(), expected.size());
        for (const std::size_t index : {std::size_t{0}, expected.size() / 2, expected.size() - 1})
            EXPECT_EQ(live[index].successValue(), expected[index]);
    };

    std::int64_t nextRecipe = 1000;
    for (int step = 0; step < 500; ++step) {
        const std::int64_t existing = 1 + (step * 37) % 600;
        switch (step % 6) {
        case 0: store->addRecentlySavedRecipes({bookmark(10'000 + step, ++nextRecipe)}); break;  // newest, to the front
        case 1: store->addRecentlySavedRecipes({bookmark(5'000 + step, existing, "saved again")}); break;  // moves
        case 2: store->addRecentlySavedRecipes({bookmark(std::nullopt, ++nextRecipe)}); break;  // to the end
        case 3: store->addRecentlySavedRecipes({bookmark(3000, ++nextRecipe), bookmark(3000, existing)}); break;  // ties
        case 4: store->removeRecentlySavedRecipe(existing); break;
        case 5: store->removeRecentlySavedRecipe(live.first()->successValue().recipe->id); break;
        }
        ASSERT_TRUE(live.first().has_value());  // reads after each write, so that each one is applied
        if (step % 50 == 49) expectSameAsAFreshRead(step);
    }
    // Emptying whole stretches of the list from the front.
    for (int removed = 0; removed < 300; ++removed) store->removeRecentlySavedRecipe(live.first()->successValue().recipe->id);
    expectSameAsAFreshRead(-1);
}

// Another process writes the same file: its change shows at the next read, though nothing reports it.
TEST_F(RecentlySavedRecipesDataStoreTests, AChangeByAnotherConnectionShowsInTheKeptList) {
    auto store = makeStore();
    store->replaceRecentlySavedRecipes({bookmark(2, 2), bookmark(1, 1)});
    const auto live = store->recentlySavedRecipes();
    EXPECT_EQ(recipeIds(live), (std::vector<std::int64_t>{2, 1}));

    makeStore()->addRecentlySavedRecipes({bookmark(3, 3)});
    EXPECT_EQ(recipeIds(live), (std::vector<std::int64_t>{3, 2, 1}));
    store->addRecentlySavedRecipes({bookmark(4, 4)});
    EXPECT_EQ(recipeIds(live), (std::vector<std::int64_t>{4, 3, 2, 1}));
}

// Writes on one thread, reads of the kept list on another: each read is one whole state.
TEST_F(RecentlySavedRecipesDataStoreTests, ReadsOnAnotherThreadSeeEachWriteWhole) {
    auto store = makeStore();
    const auto live = store->recentlySavedRecipes();
    live.count();
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done.load()) {
            const auto snapshot = live.snapshot();
            // Each write adds two rows with the same bookmark id: a state never has an odd count.
            EXPECT_EQ(snapshot->size() % 2, 0u);
            if (const auto first = live.first()) {
                EXPECT_TRUE(first->isSuccess());
            }
        }
    });
    for (std::int64_t id = 1; id <= 150; ++id) store->addRecentlySavedRecipes({bookmark(id, 2 * id), bookmark(id, 2 * id + 1)});
    done.store(true);
    reader.join();
    EXPECT_EQ(values(live), values(makeStore()->recentlySavedRecipes()));
    EXPECT_EQ(live.count(), 300u);
}

TEST_F(RecentlySavedRecipesDataStoreTests, WritesFailWithTheDatabasesErrorWhenItCannotOpen) {
    StoreholdTests::write(folder / "file", "not a folder");
    RecentlySavedRecipesDataStore store(Database::make(folder.url("file/default.realm")));
    EXPECT_THROW(store.addRecentlySavedRecipes({bookmark(1, 1)}), Storehold::DatabaseError);
    EXPECT_THROW(store.replaceRecentlySavedRecipes({}), Storehold::DatabaseError);
    EXPECT_THROW(store.removeRecentlySavedRecipe(1), Storehold::DatabaseError);
    EXPECT_TRUE(store.recentlySavedRecipes().isEmpty());
}

} // namespace
