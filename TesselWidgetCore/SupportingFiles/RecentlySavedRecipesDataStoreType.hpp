#pragma once

#include "Outside/Entityset/Bookmark.hpp"

#include <vector>

namespace TesselWidgetCore {

// The read of the recently saved recipes that the widget needs of the app's database. Storehold
// has no such store yet; the widget extension supplies one.
class RecentlySavedRecipesDataStoreType {
public:
    virtual ~RecentlySavedRecipesDataStoreType() = default;
    RecentlySavedRecipesDataStoreType(const RecentlySavedRecipesDataStoreType&) = delete;
    RecentlySavedRecipesDataStoreType& operator=(const RecentlySavedRecipesDataStoreType&) = delete;

    // The saved recipes, the most recently saved first. Throws (a Base::Error or another
    // std::exception) when they cannot be read.
    virtual std::vector<Entityset::Bookmark> recentlySavedRecipes() const = 0;

protected:
    RecentlySavedRecipesDataStoreType() = default;
};

} // namespace TesselWidgetCore
