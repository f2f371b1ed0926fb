#pragma once

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/Detail/SavedRecipesCache.hpp"
#include "Outside/Storehold/RecentlySavedRecipesDataStoreProtocol.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace Storehold {

// The recently saved recipes over the app database, one row per recipe. A row keeps what a list
// of saved recipes shows: the bookmark's id and visit date, and the recipe's id, title, image and
// link; the rest of the recipe is not kept. Bookmarks without a recipe are not stored. The list is
// ordered by bookmark id, highest (latest saved) first, then in the order written. Changes are
// reported on the main queue after they commit. The decoded list is kept and the store's own
// writes of a few rows are applied to it, so that one change costs the same at any size.
class RecentlySavedRecipesDataStore final : public RecentlySavedRecipesDataStoreProtocol {
public:
    static constexpr std::string_view tableName = "recently_saved_recipes";

    explicit RecentlySavedRecipesDataStore(std::shared_ptr<Database> database);

    ResultsCollection<Entityset::Bookmark> recentlySavedRecipes() override;
    std::shared_ptr<HandlerToken> observeRecentlySavedRecipes(Handler handler) override;

    // Throw DatabaseError (or Foundation::EncodingError).
    void replaceRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) override;
    void addRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) override;
    void removeRecentlySavedRecipe(std::int64_t recipeId) override;

private:
    static std::vector<detail::SavedRecipeList::Row> readAll(DatabaseConnection& connection);

    std::shared_ptr<Database> database_;
    std::shared_ptr<detail::SavedRecipesCache> cache_;
    ResultsCollection<Entityset::Bookmark> bookmarks_;
};

} // namespace Storehold
