/*
 * Tests toggling, deleting and listing bookmarks through the service, using a fake API client and
 * fake local stores. A toggle publishes a loading state at once; the test then answers the request
 * and drains the main queue. Success leads to a store write, the settled state and the completion,
 * in that order, while failure publishes the earlier state again and writes nothing. The fixture's
 * callbacks append to shared lists, which lets a test check the order of events across the store,
 * the observers and the completion.
 */
#include "Outside/Endpointry/Endpoints/Recipes/Bookmark/Delete.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/Bookmark/Put.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Bookmarks.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/DatabaseError.hpp"
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"
#include "Outside/Storehold/Testing/FakeRecentlySavedRecipesDataStore.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Entities/Mappers/BookmarkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedBookmarksMapper.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Storehold::Testing::FakeRecentlySavedRecipesDataStore;
using TesselAppBase::BookmarkService;
using TesselAppBase::BookmarkState;
using TesselAppBase::BookmarkStateChange;
using TesselAppBase::BookmarkToggle;
using ToggleResult = Base::Result<BookmarkToggle, NetworkError>;
using Store = FakeRecentlySavedRecipesDataStore;
namespace Bookmark = Endpointry::Endpoints::Recipes::Bookmark;
using Bookmarks = Endpointry::Endpoints::Users::ID::Bookmarks;

template <class T>
T decode(const std::string& json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// The id goes into both the id field and the href; the remaining fields are fixed, so two recipes
// differ only by their id.
std::string recipeJSON(std::int64_t id) {
    return R"({"id": )" + std::to_string(id) + R"(, "created_at": 1, "updated_at": 2, "edited_at": 3,
        "href": "https://cook.example/recipes/)" + std::to_string(id) + R"(",
        "ingredients": [], "steps": [], "user": {"id": 8, "href": "https://cook.example/users/8", "name": "Dee",
        "kitova_id": "dee", "draft_recipes_count": 1, "published_cooksnaps_count": 2, "published_tips_count": 0,
        "staff": false}, "mentions": [], "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false,
        "search_category_keywords": [], "recipe_categories": []})";
}

// The bookmark's own id is fixed at 900, distinct from the recipe ids used here, so the two cannot
// be mixed up unnoticed. The nudge flag should come out as shouldNudgeFollowing in the toggle
// result.
Endpointry::BookmarkResponseWithNudgeFollowingDTO putResponse(std::int64_t recipeId, bool nudge) {
    return decode<Endpointry::BookmarkResponseWithNudgeFollowingDTO>(
        R"({"result": {"id": 900, "recipe": )" + recipeJSON(recipeId) + R"(}, "nudge_following": )" +
        (nudge ? "true" : "false") + "}");
}

// Builds a page holding a single bookmark; whatever else the DTO has keeps its default value.
Endpointry::BookmarkWithCooksnapCommentsResultDTO page(std::int64_t recipeId) {
    Endpointry::BookmarkWithCooksnapCommentsResultDTO dto{};
    dto.result.push_back(decode<Endpointry::BookmarkWithCooksnapCommentDTO>(
        R"({"id": 901, "recipe": )" + recipeJSON(recipeId) + R"(, "cooksnap_comments": []})"));
    return dto;
}

// Gives an equal error on each call, so an expected failure can be compared by value with the one
// that was sent.
NetworkError failure() { return NetworkError::apiError("refused"); }

// The members depend on their order: the service is built from the fakes declared above it. SetUp
// runs after all of them exist, so its callbacks can use the lists declared further down.
class BookmarkServiceTest : public ::testing::Test {
protected:
    // Only the recipe store gets the write hook. The notices on the user store are counted by that
    // fake itself and add no entry to events.
    void SetUp() override {
        // Each store write and notice is noted where it happens among the publications.
        store->setOnWrite([this] { events.push_back("store"); });
        token = service->observeBookmarkStateChanges([this](const BookmarkStateChange& change) {
            published.push_back(change);
            events.push_back("publish");
        });
    }
    // The queue is checked inside the callback, because the test body could not tell afterwards
    // where the callback ran.
    BookmarkService::Completion<BookmarkToggle> recordToggle() {
        return [this](ToggleResult result) {
            onMain.push_back(Dispatch::DispatchQueue::main().isCurrent());
            events.push_back("completion");
            toggles.push_back(std::move(result));
        };
    }
    // Answers only the newest request. A test with several requests open has to go through sent()
    // and answer them by position.
    template <class Value>
    void answer(Value value) {
        api->last()->succeed(std::move(value));
        Dispatch::MainQueue::drain();
    }
    void answerFailure() {
        api->last()->fail(failure());
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Storehold::Testing::FakePrivateUserDataStore> user =
        std::make_shared<Storehold::Testing::FakePrivateUserDataStore>();
    std::shared_ptr<BookmarkService> service = std::make_shared<BookmarkService>(
        api, store, user, std::make_shared<Foundation::NotificationCenter>());
    // Keeps the fixture's observer registered for the whole test; dropping it would end the
    // recording in published.
    std::shared_ptr<Storehold::HandlerToken> token;
    std::vector<BookmarkStateChange> published;
    std::vector<std::string> events;
    std::vector<bool> onMain;
    std::vector<ToggleResult> toggles;
};

// One row of the toggle table. An empty completion means the toggle must be ignored: nothing sent,
// nothing published and no callback. For such rows succeeds is not read.
struct TransitionCase {
    const char* name;
    BookmarkState from;
    bool succeeds;
    std::vector<BookmarkState> published;
    std::optional<ToggleResult> completion;
};

TEST_F(BookmarkServiceTest, TogglePublishesTheTransitionTableInOrder) {
    // In the rows that act, the first published state keeps the old value with loading switched
    // on, and the second is the settled state. Unsaving, for example, goes from (true, false) to
    // (true, true), then to (false, false) on success or back to (true, false) on failure. Rows
    // with an unknown value or a loading flag already set must do nothing, which stops a second
    // tap from sending another request.
    const std::vector<TransitionCase> cases = {
        {"save succeeds", BookmarkState::notBookmarked(), true,
         {BookmarkState(false, true), BookmarkState::bookmarked()},
         ToggleResult::success(BookmarkToggle{.isBookmarked = true, .shouldNudgeFollowing = true})},
        {"save fails", BookmarkState::notBookmarked(), false,
         {BookmarkState(false, true), BookmarkState::notBookmarked()}, ToggleResult::failure(failure())},
        {"unsave succeeds", BookmarkState::bookmarked(), true,
         {BookmarkState(true, true), BookmarkState::notBookmarked()}, ToggleResult::success(BookmarkToggle{})},
        {"unsave fails", BookmarkState::bookmarked(), false,
         {BookmarkState(true, true), BookmarkState::bookmarked()}, ToggleResult::failure(failure())},
        {"unknown", BookmarkState::initialized(), true, {}, std::nullopt},
        {"unknown, loading", BookmarkState::loading(), true, {}, std::nullopt},
        {"saved, loading", BookmarkState(true, true), true, {}, std::nullopt},
        {"not saved, loading", BookmarkState(false, true), true, {}, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        published.clear();
        toggles.clear();
        // The fake keeps the requests of earlier rows, so each row is measured against the count
        // at its own start.
        const auto sentBefore = api->sentCount();

        service->toggleBookmarkState(testCase.from, 12, recordToggle());
        if (!testCase.completion) {
            EXPECT_EQ(api->sentCount(), sentBefore);
            // Draining before the checks catches work that was merely queued, not only work done
            // during the call.
            Dispatch::MainQueue::drain();
            EXPECT_TRUE(published.empty());
            EXPECT_TRUE(toggles.empty());
            continue;
        }
        ASSERT_EQ(api->sentCount(), sentBefore + 1);
        ASSERT_EQ(published.size(), 1u) << "the loading state is published before the response";
        // The reply type follows the request: an unsave is answered with an empty body and a save
        // with a bookmark. Reading the value is valid here because rows with an unknown value have
        // already moved on to the next case.
        if (!testCase.succeeds) answerFailure();
        else if (*testCase.from.value()) answer(Entityset::Empty{});
        else answer(putResponse(12, true));

        std::vector<BookmarkStateChange> expected;
        // All rows use recipe 12, so the expected changes differ only in their state.
        for (const auto& state : testCase.published) expected.emplace_back(12, state);
        EXPECT_EQ(published, expected);
        EXPECT_EQ(toggles, std::vector<ToggleResult>{*testCase.completion});
    }
    // These totals cover the whole table: two saves and two unsaves send one request each, whether
    // they succeed or fail, and the four ignored rows add none. The list of queue checks is not
    // cleared between rows, so it holds four entries as well.
    EXPECT_EQ(api->sentEndpoints<Bookmark::Put>(), (std::vector<Bookmark::Put>{{12}, {12}}));
    EXPECT_EQ(api->sentEndpoints<Bookmark::Delete>(), (std::vector<Bookmark::Delete>{{12}, {12}}));
    EXPECT_EQ(onMain, std::vector<bool>(4, true));
}

TEST_F(BookmarkServiceTest, ASaveWritesTheStoresBeforePublishingAndCompleting) {
    service->toggleBookmarkState(BookmarkState::notBookmarked(), 12, recordToggle());
    const auto response = putResponse(12, false);
    answer(response);

    // The stored entity is the mapped bookmark from the response, so the store receives what the
    // server returned and not just the recipe id.
    EXPECT_EQ(store->calls(), std::vector<Store::Call>{Store::Add{{TesselAppBase::BookmarkMapper::toEntity(response.result)}}});
    EXPECT_EQ(user->savedRecipeNotices(), 1);
    EXPECT_EQ(user->removedRecipeNotices(), 0);
    // The first publish is the loading state, sent before the answer. The write comes before the
    // settled state, so an observer that reads the store on that second publish already finds the
    // recipe there.
    EXPECT_EQ(events, (std::vector<std::string>{"publish", "store", "publish", "completion"}));
    EXPECT_EQ(toggles, std::vector<ToggleResult>{ToggleResult::success(BookmarkToggle{.isBookmarked = true})});
}

TEST_F(BookmarkServiceTest, AnUnsaveRemovesFromTheStoresAndAFailedOneWritesNothing) {
    service->toggleBookmarkState(BookmarkState::bookmarked(), 12, recordToggle());
    // The failure comes first, while the store is still untouched, so the empty call list can only
    // be the result of this attempt.
    answerFailure();
    EXPECT_TRUE(store->calls().empty());
    EXPECT_EQ(user->removedRecipeNotices(), 0);

    service->toggleBookmarkState(BookmarkState::bookmarked(), 12, recordToggle());
    answer(Entityset::Empty{});
    // Removal is keyed by the recipe id given to the toggle, since the empty response carries
    // none.
    EXPECT_EQ(store->calls(), std::vector<Store::Call>{Store::Remove{12}});
    EXPECT_EQ(user->removedRecipeNotices(), 1);
}

TEST_F(BookmarkServiceTest, AFailingStoreStillLeavesTheRecipeSavedAndTheCompletionAtSuccess) {
    // Makes the local write throw after the server has accepted the save. The server's answer
    // decides the outcome: the user store is still notified, the settled state is still published
    // and the completion still reports success.
    store->setWriteFailure(std::make_exception_ptr(
        Storehold::DatabaseError(Storehold::DatabaseError::Kind::failed, 13, "disk full")));
    service->toggleBookmarkState(BookmarkState::notBookmarked(), 12, recordToggle());
    answer(putResponse(12, true));

    // The attempt is recorded even though it failed, so this shows that the write was tried once
    // and not repeated.
    EXPECT_EQ(store->calls().size(), 1u);
    EXPECT_EQ(user->savedRecipeNotices(), 1);
    EXPECT_EQ(published.back(), BookmarkStateChange(12, BookmarkState::bookmarked()));
    EXPECT_EQ(toggles, std::vector<ToggleResult>{ToggleResult::success(
                           BookmarkToggle{.isBookmarked = true, .shouldNudgeFollowing = true})});
}

// Covers all four kinds of request left open when the service goes away. The local effects belong
// to the service and are skipped, but each caller still gets its result.
TEST_F(BookmarkServiceTest, AReleasedServiceSkipsItsLocalWritesButCompletes) {
    service->toggleBookmarkState(BookmarkState::notBookmarked(), 12, recordToggle());
    service->toggleBookmarkState(BookmarkState::bookmarked(), 13, recordToggle());
    std::vector<Base::Result<Entityset::Empty, NetworkError>> removals;
    service->deleteBookmark(14, [&](auto result) { removals.push_back(std::move(result)); });
    std::vector<Base::Result<Entityset::PagedBookmarks, NetworkError>> pages;
    service->bookmarks(1, 20, 5, "", false, false, false, [&](auto result) { pages.push_back(std::move(result)); });
    service.reset();
    // Removes the two loading states published by the toggles before the release, so anything
    // found later must have come from the answers.
    published.clear();

    // Positions follow the order of the calls above: 0 is the save, 1 the unsave, 2 the delete and
    // 3 the listing.
    const auto sent = api->sent();
    sent[0]->succeed(putResponse(12, true));
    sent[1]->succeed(Entityset::Empty{});
    sent[2]->succeed(Entityset::Empty{});
    // With a live service, this unsearched first page would have replaced the store's contents.
    sent[3]->succeed(page(30));
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(store->calls().empty());
    EXPECT_EQ(user->savedRecipeNotices() + user->removedRecipeNotices(), 0);
    EXPECT_EQ(toggles, (std::vector<ToggleResult>{
                           ToggleResult::success(BookmarkToggle{.isBookmarked = true, .shouldNudgeFollowing = true}),
                           ToggleResult::success(BookmarkToggle{})}));
    EXPECT_EQ(removals.size(), 1u);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].isSuccess());
}

TEST_F(BookmarkServiceTest, DeletingPublishesNotSavedOnlyOnSuccess) {
    std::vector<Base::Result<Entityset::Empty, NetworkError>> removals;
    // This recorder does not write to events, so the order list checked below holds only the store
    // write and the publication.
    const auto record = [&](auto result) {
        onMain.push_back(Dispatch::DispatchQueue::main().isCurrent());
        removals.push_back(std::move(result));
    };
    service->deleteBookmark(14, record);
    // Unlike a toggle, a delete publishes nothing while its request is open.
    EXPECT_TRUE(published.empty()) << "no loading state";
    answerFailure();
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(store->calls().empty());

    service->deleteBookmark(14, record);
    answer(Entityset::Empty{});
    EXPECT_EQ(published, std::vector<BookmarkStateChange>{BookmarkStateChange(14, BookmarkState::notBookmarked())});
    EXPECT_EQ(store->calls(), std::vector<Store::Call>{Store::Remove{14}});
    EXPECT_EQ(user->removedRecipeNotices(), 1);
    // The failed first attempt left no entry, so these two come from the successful one. As with a
    // toggle, the store is written before observers are told.
    EXPECT_EQ(events, (std::vector<std::string>{"store", "publish"}));
    EXPECT_EQ(removals, (std::vector<Base::Result<Entityset::Empty, NetworkError>>{
                            Base::Result<Entityset::Empty, NetworkError>::failure(failure()),
                            Base::Result<Entityset::Empty, NetworkError>::success(Entityset::Empty{})}));
    EXPECT_EQ(api->sentEndpoints<Bookmark::Delete>(), (std::vector<Bookmark::Delete>{{14}, {14}}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

// The requests stay unanswered, so each toggle publishes just its loading state. The second
// observer hears recipe 1 and is gone before recipe 2, while the fixture's observer hears both.
TEST_F(BookmarkServiceTest, ObserversHearEveryRecipeUntilTheirTokenEnds) {
    std::vector<BookmarkStateChange> second;
    auto other = service->observeBookmarkStateChanges([&](const BookmarkStateChange& change) { second.push_back(change); });
    service->toggleBookmarkState(BookmarkState::notBookmarked(), 1, recordToggle());
    other->invalidate();
    service->toggleBookmarkState(BookmarkState::bookmarked(), 2, recordToggle());

    EXPECT_EQ(second, std::vector<BookmarkStateChange>{BookmarkStateChange(1, BookmarkState(false, true))});
    EXPECT_EQ(published.size(), 2u);
}

// One row of the listing table. The replaces flag matters only where writes is true, because the
// loop leaves a row that must not write before reading it.
struct ListingCase {
    const char* name;
    std::int64_t page;
    std::string query;
    bool isUncooked;
    bool writes;
    bool replaces;
};

TEST_F(BookmarkServiceTest, ListingWritesUnsearchedPagesToTheStore) {
    // A search keeps the result out of the store. Otherwise page 1 replaces what is stored and any
    // other tested page adds to it; page 0 is not treated as a first page, so it adds too.
    const std::vector<ListingCase> cases = {
        {"first page replaces", 1, "", false, true, true},
        {"later page adds", 2, "", false, true, false},
        {"page 0 adds", 0, "", false, true, false},
        {"searched page leaves the store", 1, "soup", false, false, false},
        {"filter flags do not matter", 1, "", true, true, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto callsBefore = store->calls().size();
        std::vector<Base::Result<Entityset::PagedBookmarks, NetworkError>> pages;
        // The cooksnapped filter is on in all rows, yet unsearched pages are still written, so
        // neither it nor the isUncooked flag holds back a write.
        const auto request = service->bookmarks(testCase.page, 20, 5, testCase.query, testCase.isUncooked, true, false,
                                                [&](auto result) { pages.push_back(std::move(result)); });
        EXPECT_EQ(request, api->last());
        EXPECT_EQ(*api->last()->endpointAs<Bookmarks>(),
                  (Bookmarks{.id = 5,
                             .paginationParameters = {testCase.page, 20},
                             .query = testCase.query,
                             .status = std::nullopt,
                             .isUncooked = testCase.isUncooked,
                             .cooksnapped = true,
                             .excludeCollectionEntries = false}));
        const auto response = page(30);
        answer(response);

        // Mapping the same response again gives the expected entities, so the handler and the
        // store are compared with one list.
        const auto values = TesselAppBase::PagedBookmarksMapper::toEntity(response).values;
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_TRUE(pages[0].isSuccess());
        EXPECT_EQ(pages[0].successValue().values, values);
        const auto calls = store->calls();
        if (!testCase.writes) {
            EXPECT_EQ(calls.size(), callsBefore);
            continue;
        }
        ASSERT_EQ(calls.size(), callsBefore + 1);
        // Both sides of the choice are wrapped in Store::Call because the two branches of a
        // conditional expression need a common type.
        EXPECT_EQ(calls.back(), testCase.replaces ? Store::Call(Store::Replace{values}) : Store::Call(Store::Add{values}));
    }

    // A failing page reaches the handler and writes nothing.
    const auto callsBefore = store->calls().size();
    std::vector<Base::Result<Entityset::PagedBookmarks, NetworkError>> pages;
    // Asks for an unsearched page 1, which would replace the store on success, so the unchanged
    // call count is due to the failure alone.
    service->bookmarks(1, 20, 5, "", false, false, false, [&](auto result) { pages.push_back(std::move(result)); });
    answerFailure();
    EXPECT_EQ(store->calls().size(), callsBefore);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (Base::Result<Entityset::PagedBookmarks, NetworkError>::failure(failure())));
}

} // namespace
