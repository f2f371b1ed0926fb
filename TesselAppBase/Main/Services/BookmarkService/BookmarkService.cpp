/*
 * Saves and removes recipe bookmarks on the server and keeps the observed state, the recently
 * saved list and the private user store in step. A toggle publishes a loading state and then sends
 * its request. Success updates the list, then the user store, then publishes the final state and
 * last runs the completion; failure publishes the passed state again before the completion.
 * Deleting directly goes without the loading state, and fetching bookmarks feeds unsearched pages
 * into the same list. Callbacks hold the service weakly, so completions still run after it is
 * released.
 */
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkService.hpp"

#include "Outside/Endpointry/Endpoints/Recipes/Bookmark/Delete.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/Bookmark/Put.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Bookmarks.hpp"
#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedBookmarksMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <exception>
#include <utility>

namespace TesselAppBase {

namespace {

using Endpointry::NetworkError;
using ToggleResult = Base::Result<BookmarkToggle, NetworkError>;

// The local list is a cache of the server's: a write that fails is dropped, not reported.
template <class Write>
void ignoringFailure(Write&& write) {
    // Exceptions derived from std::exception stop here, so the steps after the write, such as
    // publishing the new state and calling the completion, still run. Anything else thrown passes
    // through.
    try {
        std::forward<Write>(write)();
    } catch (const std::exception&) {
    }
}

} // namespace

BookmarkService::BookmarkService(
    std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
    std::shared_ptr<Storehold::RecentlySavedRecipesDataStoreProtocol> recentlySavedRecipesDataStore,
    std::shared_ptr<Storehold::PrivateUserDataStoreWritable> privateUserDataStore,
    std::shared_ptr<Foundation::NotificationCenter> notificationCenter)
    : tesselAPI_(std::move(tesselAPI)), recentlySavedRecipesDataStore_(std::move(recentlySavedRecipesDataStore)),
      privateUserDataStore_(std::move(privateUserDataStore)), notificationCenter_(std::move(notificationCenter)) {}

std::shared_ptr<Storehold::HandlerToken> BookmarkService::observeBookmarkStateChanges(ChangeHandler handler) {
    return stateChange_.addObserver(
        [handler = std::move(handler)](const std::optional<BookmarkStateChange>& change,
                                       const std::optional<BookmarkStateChange>&) {
            // The observed value is optional and an empty one is not passed on. The previous value
            // is ignored, so repeats of the same state are not filtered here.
            if (change) handler(*change);
        });
}

// One slot holds the latest change, whichever recipe it belongs to, so a handler must look at the
// recipe id and cannot read the states of other recipes from it.
void BookmarkService::publish(std::int64_t recipeId, BookmarkState state) {
    stateChange_.setValue(BookmarkStateChange(recipeId, state));
}

void BookmarkService::toggleBookmarkState(BookmarkState state, std::int64_t recipeId,
                                          Completion<BookmarkToggle> completion) {
    // With a load in progress or no known value nothing is sent and the completion is not called,
    // so a caller must not wait for it.
    if (state.isLoading || !state.value()) return;
    // A value of true means bookmarked and leads to removal; false leads to a save. The
    // dereference matters: without it the test would only ask whether the value is known.
    if (*state.value()) unsave(state, recipeId, std::move(completion));
    else save(state, recipeId, std::move(completion));
}

void BookmarkService::save(BookmarkState state, std::int64_t recipeId, Completion<BookmarkToggle> completion) {
    // Published before the request goes out, so that the loading state cannot overwrite the
    // outcome of a reply.
    publish(recipeId, state.beginLoading());
    tesselAPI_->sendRequest(
        Endpointry::Endpoints::Recipes::Bookmark::Put{recipeId},
        [weak = weak_from_this(), state, recipeId, completion = std::move(completion)](
            Base::Result<Endpointry::BookmarkResponseWithNudgeFollowingDTO, NetworkError> result) {
            if (result.isFailure()) {
                // Without this, the loading state would be the last thing observers hear about the
                // recipe.
                if (auto self = weak.lock()) self->publish(recipeId, state);
                return completion(ToggleResult::failure(std::move(result).failureValue()));
            }
            // A reference into result, which must stay unmoved until the nudge flag has been read
            // below.
            const auto& response = result.successValue();
            if (auto self = weak.lock()) {
                const auto bookmark = BookmarkMapper::toEntity(response.result);
                ignoringFailure([&] { self->recentlySavedRecipesDataStore_->addRecentlySavedRecipes({bookmark}); });
            }
            // The service is locked anew for each step. If one step leads to the release of its
            // last owner, the remaining steps are skipped, yet the completion still runs.
            if (auto self = weak.lock()) self->privateUserDataStore_->userDidSaveRecipe();
            if (auto self = weak.lock()) self->publish(recipeId, BookmarkState::bookmarked());
            // A reply without the nudge field counts as false.
            completion(ToggleResult::success(
                BookmarkToggle{.isBookmarked = true, .shouldNudgeFollowing = response.nudgeFollowing.value_or(false)}));
        });
}

// Follows the same order as save(), but needs nothing from the reply's body: the list entry is
// removed by recipe id, and the nudge flag is a constant false.
void BookmarkService::unsave(BookmarkState state, std::int64_t recipeId, Completion<BookmarkToggle> completion) {
    publish(recipeId, state.beginLoading());
    tesselAPI_->sendRequest(
        Endpointry::Endpoints::Recipes::Bookmark::Delete{recipeId},
        [weak = weak_from_this(), state, recipeId,
         completion = std::move(completion)](Base::Result<Entityset::Empty, NetworkError> result) {
            if (result.isFailure()) {
                if (auto self = weak.lock()) self->publish(recipeId, state);
                return completion(ToggleResult::failure(std::move(result).failureValue()));
            }
            if (auto self = weak.lock())
                ignoringFailure([&] { self->recentlySavedRecipesDataStore_->removeRecentlySavedRecipe(recipeId); });
            if (auto self = weak.lock()) self->privateUserDataStore_->userDidRemoveSavedRecipe();
            if (auto self = weak.lock()) self->publish(recipeId, BookmarkState::notBookmarked());
            completion(ToggleResult::success(BookmarkToggle{.isBookmarked = false, .shouldNudgeFollowing = false}));
        });
}

// Takes no current state, so it works where the caller does not know one. As no loading state is
// published, a failure has nothing to undo and reaches the completion alone.
void BookmarkService::deleteBookmark(std::int64_t recipeId, Completion<Entityset::Empty> completion) {
    tesselAPI_->sendRequest(
        Endpointry::Endpoints::Recipes::Bookmark::Delete{recipeId},
        [weak = weak_from_this(), recipeId,
         completion = std::move(completion)](Base::Result<Entityset::Empty, NetworkError> result) {
            if (result.isSuccess()) {
                if (auto self = weak.lock())
                    ignoringFailure([&] { self->recentlySavedRecipesDataStore_->removeRecentlySavedRecipe(recipeId); });
                if (auto self = weak.lock()) self->privateUserDataStore_->userDidRemoveSavedRecipe();
                if (auto self = weak.lock()) self->publish(recipeId, BookmarkState::notBookmarked());
            }
            // Success and failure both end here with the client's own result; the move comes last
            // because the result is tested above.
            completion(std::move(result));
        });
}

std::shared_ptr<Endpointry::Request>
BookmarkService::bookmarks(std::int64_t page, std::int64_t perPage, std::int64_t userID, std::string query,
                           bool isUncooked, bool cooksnapped, bool excludeCollectionEntries,
                           Completion<Entityset::PagedBookmarks> handler) {
    // Read before the query is moved into the endpoint below, after which the string's content is
    // unspecified.
    const bool unsearched = query.empty();
    return sendRequest(
        *tesselAPI_,
        Endpointry::Endpoints::Users::ID::Bookmarks{
            .id = userID,
            .paginationParameters = Entityset::OffsetPaginationParams{page, perPage},
            .query = std::move(query),
            .status = std::nullopt,
            .isUncooked = isUncooked,
            .cooksnapped = cooksnapped,
            .excludeCollectionEntries = excludeCollectionEntries,
        },
        [](const Endpointry::BookmarkWithCooksnapCommentsResultDTO& dto) { return PagedBookmarksMapper::toEntity(dto); },
        Completion<Entityset::PagedBookmarks>(
            [weak = weak_from_this(), page, unsearched,
             handler = std::move(handler)](Base::Result<Entityset::PagedBookmarks, NetworkError> result) {
                // A text search returns matches only, so its pages leave the recently saved list
                // as it was, as does a failed fetch.
                if (result.isSuccess() && unsearched) {
                    if (auto self = weak.lock()) {
                        const auto& values = result.successValue().values;
                        auto& store = *self->recentlySavedRecipesDataStore_;
                        ignoringFailure([&] {
                            // Pages count from 1. Fetching pages 1, 2 and 3 in turn gives one
                            // replacement followed by two additions; fetching page 1 again starts
                            // the list over.
                            if (page == 1) store.replaceRecentlySavedRecipes(values);
                            else store.addRecentlySavedRecipes(values);
                        });
                    }
                }
                // Moved on only after the store has used the values, which are a reference into
                // this result. The handler gets the page even when the local write failed.
                handler(std::move(result));
            }));
}

} // namespace TesselAppBase
