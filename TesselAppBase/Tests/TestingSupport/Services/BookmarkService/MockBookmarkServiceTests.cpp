/*
 * Checks how the bookmark service double holds requests open until a test finishes them. Toggling
 * through the protocol and deleting each have a single slot that the newest request overwrites,
 * while page requests and the recipe toggles are kept in lists. Status lookups are recorded but
 * leave nothing to finish. State changes reach an observer when the test fires the stored token.
 */
#include "TesselAppBase/TestingSupport/Services/BookmarkService/MockBookmarkService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TesselAppBase::BookmarkServiceProtocol;
using TesselAppBase::BookmarkState;
using TesselAppBase::MockBookmarkService;
using Invocation = MockBookmarkService::Invocation;

TEST(MockBookmarkServiceTest, ToggleAndDeleteKeepOnlyTheNewestRequest) {
    auto mock = std::make_shared<MockBookmarkService>();
    BookmarkServiceProtocol& service = *mock;
    EXPECT_EQ(mock->requestToToggleBookmark(), nullptr);
    EXPECT_EQ(mock->requestToDeleteBookmark(), nullptr);

    std::vector<int> completed;
    // Each completion pushes its own id, so the list later tells which of the four requests was
    // finished.
    service.toggleBookmarkState(BookmarkState::bookmarked(), 1, [&](auto) { completed.push_back(1); });
    service.toggleBookmarkState(BookmarkState::notBookmarked(), 2, [&](auto) { completed.push_back(2); });
    service.deleteBookmark(3, [&](auto) { completed.push_back(3); });
    service.deleteBookmark(4, [&](auto) { completed.push_back(4); });
    EXPECT_TRUE(completed.empty());
    // Finishing the stored requests reaches ids 2 and 4; requests 1 and 3 were displaced from
    // their slots, and their completions stay silent. Either outcome, failure or success, runs the
    // completion.
    mock->requestToToggleBookmark()->fail(Endpointry::NetworkError::noData());
    mock->requestToDeleteBookmark()->succeed(Entityset::Empty{});
    EXPECT_EQ(completed, (std::vector<int>{2, 4}));
    // The record keeps all four calls although the slots hold two requests, and the toggle entries
    // carry the id but not the state passed in.
    EXPECT_EQ(mock->invocations(), (std::vector<Invocation>{Invocation::toggleBookmark(1), Invocation::toggleBookmark(2),
                                                            Invocation::deleteBookmark(3), Invocation::deleteBookmark(4)}));
    EXPECT_NE(Invocation::toggleBookmark(3), Invocation::deleteBookmark(3));
    // The id list is compared in order, so a test must expect the ids in the order the code sends
    // them.
    EXPECT_NE(Invocation::getBookmarks({1, 2}), Invocation::getBookmarks({2, 1}));
}

TEST(MockBookmarkServiceTest, KeepsEveryPageRequestAndTheNewestObserver) {
    MockBookmarkService mock;
    auto first = mock.bookmarks(1, 20, 7, "", false, false, false, [](auto) {});
    auto second = mock.bookmarks(2, 10, 8, "soup", true, true, true, [](auto) {});
    // Page arguments are not recorded, so the two entries below are equal; the request objects,
    // matched by identity, are what tell the calls apart.
    ASSERT_EQ(mock.requestsToGetPagedBookmarks().size(), 2u);
    EXPECT_EQ(mock.requestsToGetPagedBookmarks()[0], first);
    EXPECT_EQ(mock.requestsToGetPagedBookmarks()[1], second);
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::getPagedBookmarks(), Invocation::getPagedBookmarks()}));

    std::vector<std::int64_t> heard;
    // The first observer negates the id and the second does not, so firing the token with recipe 5
    // gives 5 if the newest observer is stored and -5 if the oldest is.
    auto firstToken = mock.observeBookmarkStateChanges([&](const auto& change) { heard.push_back(-change.recipeId()); });
    auto secondToken = mock.observeBookmarkStateChanges([&](const auto& change) { heard.push_back(change.recipeId()); });
    EXPECT_EQ(mock.invocations().size(), 2u) << "observing is not recorded";
    EXPECT_EQ(mock.stateChangeHandlerToken(), secondToken);
    EXPECT_TRUE(heard.empty());
    mock.stateChangeHandlerToken()->action(
        TesselAppBase::BookmarkStateChange(5, BookmarkState::bookmarked()));
    EXPECT_EQ(heard, std::vector<std::int64_t>{5});
}

TEST(MockBookmarkServiceTest, TheRecipeTogglesKeepEveryRequestAndStatusLookupsKeepNothing) {
    MockBookmarkService mock;
    std::vector<int> completed;
    // The sign of the pushed number carries the outcome: 6 for success on recipe 6, -7 for failure
    // on recipe 7.
    mock.toggleBookmark(6, [&](auto result) { completed.push_back(result.isSuccess() ? 6 : -6); });
    mock.toggleBookmark(7, [&](auto result) { completed.push_back(result.isSuccess() ? 7 : -7); });
    bool statusCalled = false;
    // Passing a vector of ids selects the status lookup instead of the paged overload. Its
    // completion is not called, and no request is exposed to call it later.
    mock.bookmarks(std::vector<std::int64_t>{3, 1}, [&](auto) { statusCalled = true; });
    ASSERT_EQ(mock.requestsToToggleBookmark().size(), 2u);
    EXPECT_EQ(mock.requestToToggleBookmark(), nullptr) << "the protocol's toggle request is a separate slot";
    mock.requestsToToggleBookmark()[0]->succeed(Storehold::RecipeBookmarkState{});
    mock.requestsToToggleBookmark()[1]->fail(Endpointry::NetworkError::noData());
    EXPECT_EQ(completed, (std::vector<int>{6, -7}));
    EXPECT_FALSE(statusCalled);
    // Both toggle paths record the same kind of invocation, so the record alone does not show
    // which one was used.
    EXPECT_EQ(mock.invocations(), (std::vector<Invocation>{Invocation::toggleBookmark(6), Invocation::toggleBookmark(7),
                                                            Invocation::getBookmarks({3, 1})}));
}

} // namespace
