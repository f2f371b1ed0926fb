#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PagedBookmarks.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkState.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkStateChange.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkToggle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace TesselAppBase {

// Saves and unsaves recipes for the signed-in user, lists a user's saved recipes and publishes
// every change of a recipe's saved state. Completions run on the main queue.
class BookmarkServiceProtocol {
public:
    template <class Value>
    using Completion = std::function<void(Base::Result<Value, Endpointry::NetworkError>)>;
    using ChangeHandler = std::function<void(const BookmarkStateChange&)>;

    virtual ~BookmarkServiceProtocol() = default;

    // The handler hears every change published after this call, of any recipe.
    virtual std::shared_ptr<Storehold::HandlerToken> observeBookmarkStateChanges(ChangeHandler handler) = 0;
    // Saves when the shown state is not saved, unsaves when it is saved. A state that is loading
    // or not known yet does nothing: the completion is never called.
    virtual void toggleBookmarkState(BookmarkState state, std::int64_t recipeId,
                                     Completion<BookmarkToggle> completion) = 0;
    // Unsaves without a loading state.
    virtual void deleteBookmark(std::int64_t recipeId, Completion<Entityset::Empty> completion) = 0;
    // A page of a user's saved recipes. An unsearched page is written to the recently-saved store
    // (page 1 replaces it), so list the signed-in user's unfiltered bookmarks only, or the store
    // drifts. Null when the client sent nothing.
    virtual std::shared_ptr<Endpointry::Request> bookmarks(std::int64_t page, std::int64_t perPage, std::int64_t userID,
                                                           std::string query, bool isUncooked, bool cooksnapped,
                                                           bool excludeCollectionEntries,
                                                           Completion<Entityset::PagedBookmarks> handler) = 0;

protected:
    BookmarkServiceProtocol() = default;
    BookmarkServiceProtocol(const BookmarkServiceProtocol&) = delete;
    BookmarkServiceProtocol& operator=(const BookmarkServiceProtocol&) = delete;
};

} // namespace TesselAppBase
