#pragma once

#include "Outside/Storehold/RecentlySavedRecipesDataStoreReadable.hpp"
#include "Outside/Storehold/RecentlySavedRecipesDataStoreWritable.hpp"

namespace Storehold {

// The recently-saved-recipes store, both sides.
class RecentlySavedRecipesDataStoreProtocol : public RecentlySavedRecipesDataStoreReadable,
                                              public RecentlySavedRecipesDataStoreWritable {};

} // namespace Storehold
