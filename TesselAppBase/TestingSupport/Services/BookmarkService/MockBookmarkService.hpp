/*
 * Most calls log an invocation, wrap their completion in a test request and park it behind an
 * accessor; the answer comes when the test completes that request. There are two toggle paths: the
 * protocol's toggleBookmarkState() fills a single slot, while the extra toggleBookmark() appends
 * to a list. Both log the same ToggleBookmark case, so the log alone does not tell them apart. The
 * name bookmarks() also covers two calls, a lookup by ids that is merely logged and a paged fetch
 * that returns its request.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Entityset/BookmarkStatus.hpp"
#include "Outside/Storehold/RecipeBookmarkState.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records the calls and keeps every completion as a test request and the newest state observer
// as a test token; completes and calls nothing itself. A toggle or a deletion keeps only the
// newest request; the saved-recipes pages keep them all.
class MockBookmarkService final : public BookmarkServiceProtocol {
public:
    using StateChangeToken = Storehold::TestHandlerToken<BookmarkStateChange>;
    using ToggleRequest = Endpointry::TestRequest<BookmarkToggle, Endpointry::NetworkError>;
    using DeleteRequest = Endpointry::TestRequest<Entityset::Empty, Endpointry::NetworkError>;
    using PagedBookmarksRequest = Endpointry::TestRequest<Entityset::PagedBookmarks, Endpointry::NetworkError>;
    using RecipeToggleRequest = Endpointry::TestRequest<Storehold::RecipeBookmarkState, Endpointry::NetworkError>;
    using BookmarkStatusCompletion = std::function<void(std::optional<std::vector<Entityset::BookmarkStatus>>)>;

    struct InvocationCase {
        struct ToggleBookmark {
            static constexpr std::string_view name = "toggleBookmark";
            std::int64_t recipeId;
            auto fields() const { return std::tie(recipeId); }
            friend bool operator==(const ToggleBookmark&, const ToggleBookmark&) = default;
        };
        struct DeleteBookmark {
            static constexpr std::string_view name = "deleteBookmark";
            std::int64_t recipeId;
            auto fields() const { return std::tie(recipeId); }
            friend bool operator==(const DeleteBookmark&, const DeleteBookmark&) = default;
        };
        struct GetBookmarks {
            static constexpr std::string_view name = "getBookmarks";
            // Order and duplicates count, because vectors compare element by element: {1, 2} and
            // {2, 1} are different calls.
            std::vector<std::int64_t> recipeIds;
            auto fields() const { return std::tie(recipeIds); }
            friend bool operator==(const GetBookmarks&, const GetBookmarks&) = default;
        };
        struct GetPagedBookmarks {
            static constexpr std::string_view name = "getPagedBookmarks";
            friend bool operator==(const GetPagedBookmarks&, const GetPagedBookmarks&) = default;
        };
    };
    // A new kind of call needs its struct listed here as well as a factory below, or the factory's
    // return value has nothing to convert to.
    class Invocation : public RecordedCall<InvocationCase::ToggleBookmark, InvocationCase::DeleteBookmark,
                                           InvocationCase::GetBookmarks, InvocationCase::GetPagedBookmarks> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation toggleBookmark(std::int64_t recipeId) { return InvocationCase::ToggleBookmark{recipeId}; }
        static Invocation deleteBookmark(std::int64_t recipeId) { return InvocationCase::DeleteBookmark{recipeId}; }
        static Invocation getBookmarks(std::vector<std::int64_t> recipeIds) {
            return InvocationCase::GetBookmarks{std::move(recipeIds)};
        }
        static Invocation getPagedBookmarks() { return InvocationCase::GetPagedBookmarks{}; }
    };

    MockBookmarkService();
    ~MockBookmarkService() override;

    const std::vector<Invocation>& invocations() const { return invocations_; }
    // Refers to the slot itself, so a later registration changes what the reference shows. Copy
    // the pointer to keep hold of an earlier token.
    const std::shared_ptr<StateChangeToken>& stateChangeHandlerToken() const { return stateChangeHandlerToken_; }
    // Belongs to toggleBookmarkState(). The plural requestsToToggleBookmark() belongs to
    // toggleBookmark() and has another result type, so a test must read the one that matches the
    // path its code takes.
    const std::shared_ptr<ToggleRequest>& requestToToggleBookmark() const { return requestToToggleBookmark_; }
    const std::shared_ptr<DeleteRequest>& requestToDeleteBookmark() const { return requestToDeleteBookmark_; }
    // In call order: after two page fetches the first is at index 0 and the second at index 1, and
    // a test can complete them in either order.
    const std::vector<std::shared_ptr<PagedBookmarksRequest>>& requestsToGetPagedBookmarks() const {
        return requestsToGetPagedBookmarks_;
    }
    const std::vector<std::shared_ptr<RecipeToggleRequest>>& requestsToToggleBookmark() const {
        return requestsToToggleBookmark_;
    }

    // Test-side operations the host's older callers use; every request is kept.
    void toggleBookmark(std::int64_t recipeId, Completion<Storehold::RecipeBookmarkState> completion) {
        invocations_.push_back(Invocation::toggleBookmark(recipeId));
        // The method returns nothing, so this list is the way to the request.
        requestsToToggleBookmark_.push_back(std::make_shared<RecipeToggleRequest>(std::move(completion)));
    }
    // The completion is neither kept nor called.
    void bookmarks(std::vector<std::int64_t> recipeIds, BookmarkStatusCompletion) {
        // The ids are moved into the log, which is the one trace this overload leaves.
        invocations_.push_back(Invocation::getBookmarks(std::move(recipeIds)));
    }

    // Not recorded; replaces the earlier observer.
    std::shared_ptr<Storehold::HandlerToken> observeBookmarkStateChanges(ChangeHandler handler) override {
        // Gives up the double's share of the earlier token. It lives on if its observer kept the
        // returned pointer, but the accessor now leads to the new one.
        stateChangeHandlerToken_ = std::make_shared<StateChangeToken>(std::move(handler));
        return stateChangeHandlerToken_;
    }
    // The state is not recorded; only the newest request stays reachable.
    void toggleBookmarkState(BookmarkState, std::int64_t recipeId, Completion<BookmarkToggle> completion) override {
        // Switching recipe 5 on and then off leaves two equal entries, both ToggleBookmark{5}.
        invocations_.push_back(Invocation::toggleBookmark(recipeId));
        // Overwrites the slot, so a test that wants to complete two toggles has to copy the
        // pointer between the calls.
        requestToToggleBookmark_ = std::make_shared<ToggleRequest>(std::move(completion));
    }
    void deleteBookmark(std::int64_t recipeId, Completion<Entityset::Empty> completion) override {
        invocations_.push_back(Invocation::deleteBookmark(recipeId));
        // Deletion has a slot of its own, so it does not displace a toggle that is still waiting.
        requestToDeleteBookmark_ = std::make_shared<DeleteRequest>(std::move(completion));
    }
    // None of the arguments is recorded.
    std::shared_ptr<Endpointry::Request> bookmarks(std::int64_t, std::int64_t, std::int64_t, std::string, bool, bool,
                                                   bool, Completion<Entityset::PagedBookmarks> handler) override {
        invocations_.push_back(Invocation::getPagedBookmarks());
        // One object with two owners: the list keeps it under the test type, which the test
        // completes, and the caller gets it as the base type.
        auto request = std::make_shared<PagedBookmarksRequest>(std::move(handler));
        requestsToGetPagedBookmarks_.push_back(request);
        return request;
    }

private:
    // Toggles, deletions and both kinds of bookmarks() call share this log, so their relative
    // order can be checked.
    std::vector<Invocation> invocations_;
    // This slot and the two below are null until their first call, so a test that reads one too
    // early gets a null pointer.
    std::shared_ptr<StateChangeToken> stateChangeHandlerToken_;
    std::shared_ptr<ToggleRequest> requestToToggleBookmark_;
    std::shared_ptr<DeleteRequest> requestToDeleteBookmark_;
    std::vector<std::shared_ptr<PagedBookmarksRequest>> requestsToGetPagedBookmarks_;
    std::vector<std::shared_ptr<RecipeToggleRequest>> requestsToToggleBookmark_;
};

} // namespace TesselAppBase
