/*
 * Declares the bookmark service that sits on the API client, two stores and a notification centre,
 * all handed in at construction. Toggling goes through a private save or unsave, and outcomes
 * reach observers through one observable slot. That slot carries a recipe id together with its
 * state, so a single channel serves all recipes and a listener has to compare ids itself.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/Observed.hpp"
#include "Outside/Storehold/PrivateUserDataStoreWritable.hpp"
#include "Outside/Storehold/RecentlySavedRecipesDataStoreProtocol.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkServiceProtocol.hpp"

#include <memory>
#include <optional>

namespace Foundation {
class NotificationCenter;
}

namespace TesselAppBase {

// Keeps no saved state per recipe: the caller passes the state it shows. Store writes and the
// outcome's publication follow each successful response; store failures are dropped. Made with
// std::make_shared; responses hold it weakly and skip the bookkeeping once it is gone.
class BookmarkService final : public BookmarkServiceProtocol, public std::enable_shared_from_this<BookmarkService> {
public:
    BookmarkService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                    std::shared_ptr<Storehold::RecentlySavedRecipesDataStoreProtocol> recentlySavedRecipesDataStore,
                    std::shared_ptr<Storehold::PrivateUserDataStoreWritable> privateUserDataStore,
                    std::shared_ptr<Foundation::NotificationCenter> notificationCenter);

    std::shared_ptr<Storehold::HandlerToken> observeBookmarkStateChanges(ChangeHandler handler) override;
    // The passed state decides the direction, with no lookup here. By the contract,
    // BookmarkState(false, false) saves and BookmarkState(true, false) unsaves, while an absent
    // value or isLoading set to true sends nothing and leaves the completion uncalled.
    void toggleBookmarkState(BookmarkState state, std::int64_t recipeId, Completion<BookmarkToggle> completion) override;
    void deleteBookmark(std::int64_t recipeId, Completion<Entityset::Empty> completion) override;
    // The one call that hands back its request; toggle and delete return nothing, so their callers
    // get no handle on them.
    std::shared_ptr<Endpointry::Request> bookmarks(std::int64_t page, std::int64_t perPage, std::int64_t userID,
                                                   std::string query, bool isUncooked, bool cooksnapped,
                                                   bool excludeCollectionEntries,
                                                   Completion<Entityset::PagedBookmarks> handler) override;

private:
    void save(BookmarkState state, std::int64_t recipeId, Completion<BookmarkToggle> completion);
    void unsave(BookmarkState state, std::int64_t recipeId, Completion<BookmarkToggle> completion);
    void publish(std::int64_t recipeId, BookmarkState state);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<Storehold::RecentlySavedRecipesDataStoreProtocol> recentlySavedRecipesDataStore_;
    const std::shared_ptr<Storehold::PrivateUserDataStoreWritable> privateUserDataStore_;
    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    // Empty until the first change, because the slot needs a value before anything was published.
    // Handlers take a plain BookmarkStateChange, so the optional has to be unwrapped before one is
    // called.
    Storehold::Observed<std::optional<BookmarkStateChange>> stateChange_{std::nullopt};
};

} // namespace TesselAppBase
