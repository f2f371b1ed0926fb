#include "Outside/Storehold/RecentlySavedRecipesDataStore.hpp"

#include "Outside/Storehold/Tests/TemporaryFolder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Entityset::Bookmark;
using Storehold::Database;
using Storehold::RecentlySavedRecipesDataStore;
using StoreholdTests::TemporaryFolder;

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
    TemporaryFolder folder;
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

TEST_F(RecentlySavedRecipesDataStoreTests, WritesFailWithTheDatabasesErrorWhenItCannotOpen) {
    TemporaryFolder::write(folder / "file", "not a folder");
    RecentlySavedRecipesDataStore store(Database::make(folder.url("file/default.realm")));
    EXPECT_THROW(store.addRecentlySavedRecipes({bookmark(1, 1)}), Storehold::DatabaseError);
    EXPECT_THROW(store.replaceRecentlySavedRecipes({}), Storehold::DatabaseError);
    EXPECT_THROW(store.removeRecentlySavedRecipe(1), Storehold::DatabaseError);
    EXPECT_TRUE(store.recentlySavedRecipes().isEmpty());
}

} // namespace
