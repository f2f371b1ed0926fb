#pragma once

#include "Outside/Entityset/Bookmark.hpp"

#include <cstdint>
#include <vector>

namespace Storehold {

// Writing the recently saved recipes. Each write is one transaction and throws when it fails,
// leaving the stored list as it was.
class RecentlySavedRecipesDataStoreWritable {
public:
    virtual ~RecentlySavedRecipesDataStoreWritable() = default;
    RecentlySavedRecipesDataStoreWritable(const RecentlySavedRecipesDataStoreWritable&) = delete;
    RecentlySavedRecipesDataStoreWritable& operator=(const RecentlySavedRecipesDataStoreWritable&) = delete;

    // The stored list becomes these bookmarks.
    virtual void replaceRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) = 0;
    // These bookmarks join the stored list; one of a recipe already stored takes its place.
    virtual void addRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) = 0;
    // The bookmark of this recipe leaves the list; nothing when there is none.
    virtual void removeRecentlySavedRecipe(std::int64_t recipeId) = 0;

protected:
    RecentlySavedRecipesDataStoreWritable() = default;
};

} // namespace Storehold
