#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"

#include <functional>
#include <memory>

namespace Storehold {

// Reading the recipes the signed-in user saved lately, the most recently saved first.
class RecentlySavedRecipesDataStoreReadable {
public:
    using Handler = std::function<void(ResultsCollectionChange<Entityset::Bookmark>)>;

    virtual ~RecentlySavedRecipesDataStoreReadable() = default;
    RecentlySavedRecipesDataStoreReadable(const RecentlySavedRecipesDataStoreReadable&) = delete;
    RecentlySavedRecipesDataStoreReadable& operator=(const RecentlySavedRecipesDataStoreReadable&) = delete;

    virtual ResultsCollection<Entityset::Bookmark> recentlySavedRecipes() = 0;
    // The token ends the observation, also when released.
    virtual std::shared_ptr<HandlerToken> observeRecentlySavedRecipes(Handler handler) = 0;

protected:
    RecentlySavedRecipesDataStoreReadable() = default;
};

} // namespace Storehold
