/*
 * Test double for the comments service that turns requests into immediate, scripted replies. A
 * test sets result stubs, runs the code under test, then reads the log of invocations. Where an
 * operation both logs and completes, the log entry comes first, so a completion can already find
 * its own call there. Unset stubs fail with the standard mock network error, so a success has to
 * be set up beforehand. Changes to stored comments are not produced here: the double collects the
 * handlers and the test calls them.
 */
#pragma once

#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/CommentsService/CommentsServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/MockNetworkError.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Answers every completion at once from the stubs (nothing is kept for later), records nine of
// the fifteen operations, counts comment sends, and keeps each stored-comment subscriber's
// handler itself, so that a test can deliver changes to all of them. Every accessor may be
// overridden, and the operations read the stubs and append handlers through them.
class MockCommentsService : public CommentsServiceProtocol {
public:
    template <class T>
    using Stub = Base::Result<T, Endpointry::NetworkError>;
    using ChangeHandler = Storehold::CommentDataStoreReadable::ChangeHandler;
    using ChangeToken = Storehold::TestHandlerToken<const Storehold::CommentDataStoreReadable::Changes&>;

    // One struct per kind of record. Ten kinds cover nine operations, because fetchComments() is
    // logged differently for recipes and tips. The structs compare field by field, so a test can
    // match a whole expected record.
    struct InvocationCase {
        struct Report {
            static constexpr std::string_view name = "report";
            // The numeric argument of report() is not kept.
            bool blockUser;
            auto fields() const { return std::tie(blockUser); }
            friend bool operator==(const Report&, const Report&) = default;
        };
        struct FetchComments {
            static constexpr std::string_view name = "fetchComments";
            std::int64_t forRecipeWithId;
            std::set<Entityset::Comment::Label> labels;
            auto fields() const { return std::tie(forRecipeWithId, labels); }
            friend bool operator==(const FetchComments&, const FetchComments&) = default;
        };
        struct FetchCommentsForTip {
            static constexpr std::string_view name = "fetchCommentsForTip";
            // No labels here: two tip fetches with the same id are equal even if their labels
            // differed.
            std::int64_t forTipWithId;
            auto fields() const { return std::tie(forTipWithId); }
            friend bool operator==(const FetchCommentsForTip&, const FetchCommentsForTip&) = default;
        };
        struct MarkCommentAsDeleted {
            static constexpr std::string_view name = "markCommentAsDeleted";
            std::int64_t forCommentWithId;
            auto fields() const { return std::tie(forCommentWithId); }
            friend bool operator==(const MarkCommentAsDeleted&, const MarkCommentAsDeleted&) = default;
        };
        struct SendComment {
            static constexpr std::string_view name = "sendComment";
            std::string body;
            // Equality compares the source itself, not its text form. The label passed to
            // sendComment() is not recorded.
            CommentSourceType source;
            bool shareToFeed;
            // describeSource() returns a temporary, which std::tie cannot bind, so make_tuple
            // stores that text by value. std::cref keeps the body a reference and avoids copying
            // it, so the tuple must not outlive the record. A body "Hi" for recipe 3, not shared,
            // gives ("Hi", "recipe(id: 3)", false).
            auto fields() const { return std::make_tuple(std::cref(body), describeSource(source), shareToFeed); }
            friend bool operator==(const SendComment&, const SendComment&) = default;
        };
        struct FetchPreview {
            static constexpr std::string_view name = "fetchPreview";
            std::int64_t id;
            CommentSourceType commentSourceType;
            auto fields() const { return std::make_tuple(id, describeSource(commentSourceType)); }
            friend bool operator==(const FetchPreview&, const FetchPreview&) = default;
        };
        // No arguments are kept in this record or the three after it, so two of the same kind are
        // equal, and a test can check just that the call happened and where it came in the order.
        struct FetchComment {
            static constexpr std::string_view name = "fetchComment";
            friend bool operator==(const FetchComment&, const FetchComment&) = default;
        };
        struct FetchCommentable {
            static constexpr std::string_view name = "fetchCommentable";
            friend bool operator==(const FetchCommentable&, const FetchCommentable&) = default;
        };
        struct FetchReplies {
            static constexpr std::string_view name = "fetchReplies";
            friend bool operator==(const FetchReplies&, const FetchReplies&) = default;
        };
        struct SendReply {
            static constexpr std::string_view name = "sendReply";
            friend bool operator==(const SendReply&, const SendReply&) = default;
        };

        // "recipe(id: 3)", for printing a record.
        static std::string describeSource(const CommentSourceType& source) {
            // A source that is not a recipe is read as a tip, so tip 8 gives "tip(id: 8)". The
            // structs above can call this function although it comes later, since member bodies
            // are compiled once the enclosing class is complete.
            return source.isRecipe() ? "recipe(id: " + std::to_string(source.asRecipe().id) + ")"
                                     : "tip(id: " + std::to_string(source.asTip().id) + ")";
        }
    };
    // The template arguments list the kinds a record can hold; a new struct needs an entry here
    // and a factory below. The inherited constructors let each factory return the bare struct.
    class Invocation
        : public RecordedCall<InvocationCase::Report, InvocationCase::FetchComments, InvocationCase::FetchCommentsForTip,
                              InvocationCase::MarkCommentAsDeleted, InvocationCase::SendComment,
                              InvocationCase::FetchPreview, InvocationCase::FetchComment,
                              InvocationCase::FetchCommentable, InvocationCase::FetchReplies,
                              InvocationCase::SendReply> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation report(bool blockUser) { return InvocationCase::Report{blockUser}; }
        static Invocation fetchComments(std::int64_t forRecipeWithId, std::set<Entityset::Comment::Label> labels) {
            return InvocationCase::FetchComments{forRecipeWithId, std::move(labels)};
        }
        static Invocation fetchCommentsForTip(std::int64_t forTipWithId) {
            return InvocationCase::FetchCommentsForTip{forTipWithId};
        }
        static Invocation markCommentAsDeleted(std::int64_t forCommentWithId) {
            return InvocationCase::MarkCommentAsDeleted{forCommentWithId};
        }
        static Invocation sendComment(std::string body, CommentSourceType source, bool shareToFeed) {
            return InvocationCase::SendComment{std::move(body), source, shareToFeed};
        }
        static Invocation fetchPreview(std::int64_t id, CommentSourceType commentSourceType) {
            return InvocationCase::FetchPreview{id, commentSourceType};
        }
        static Invocation fetchComment() { return InvocationCase::FetchComment{}; }
        static Invocation fetchCommentable() { return InvocationCase::FetchCommentable{}; }
        static Invocation fetchReplies() { return InvocationCase::FetchReplies{}; }
        static Invocation sendReply() { return InvocationCase::SendReply{}; }
    };

    MockCommentsService();
    ~MockCommentsService() override;

    // Operations append to the private log directly, so overriding this changes what a test reads,
    // not what is recorded.
    virtual const std::vector<Invocation>& invocations() const { return invocations_; }
    // Counts sendComment() calls; replies sent with sendReply() do not add to it.
    virtual std::int64_t sendCommentCallCount() const { return sendCommentCallCount_; }

    // The result getters return by value, so the caller holds its own copy and a later set does
    // not alter it.
    virtual Base::Result<void, Endpointry::NetworkError> reportResult() const { return reportResult_; }
    virtual void setReportResult(Base::Result<void, Endpointry::NetworkError> result) { reportResult_ = std::move(result); }
    virtual Stub<Entityset::Comment> sendCommentResult() const { return sendCommentResult_; }
    virtual void setSendCommentResult(Stub<Entityset::Comment> result) { sendCommentResult_ = std::move(result); }
    virtual Stub<Entityset::ReplyPreviewResponse> fetchPreviewResult() const { return fetchPreviewResult_; }
    virtual void setFetchPreviewResult(Stub<Entityset::ReplyPreviewResponse> result) {
        fetchPreviewResult_ = std::move(result);
    }
    virtual Stub<Entityset::PagedComment> fetchCommentsResult() const { return fetchCommentsResult_; }
    virtual void setFetchCommentsResult(Stub<Entityset::PagedComment> result) { fetchCommentsResult_ = std::move(result); }
    virtual Stub<Entityset::CommentResponse> fetchCommentResult() const { return fetchCommentResult_; }
    virtual void setFetchCommentResult(Stub<Entityset::CommentResponse> result) { fetchCommentResult_ = std::move(result); }
    virtual Stub<Entityset::Comment> updateCommentResult() const { return updateCommentResult_; }
    virtual void setUpdateCommentResult(Stub<Entityset::Comment> result) { updateCommentResult_ = std::move(result); }
    virtual Stub<Entityset::Comment> deleteCommentResult() const { return deleteCommentResult_; }
    virtual void setDeleteCommentResult(Stub<Entityset::Comment> result) { deleteCommentResult_ = std::move(result); }
    virtual const std::vector<ChangeHandler>& subscribeToStoredCommentUpdatesRequests() const {
        return subscribeToStoredCommentUpdatesRequests_;
    }
    // Replaces the whole list; a test can pass an empty one to forget earlier subscribers. An
    // override sees each subscription arrive here as a complete new list.
    virtual void setSubscribeToStoredCommentUpdatesRequests(std::vector<ChangeHandler> handlers) {
        subscribeToStoredCommentUpdatesRequests_ = std::move(handlers);
    }
    // A plain list: fetchReplies() wraps it into a page without extra data.
    virtual Stub<std::vector<Entityset::Comment>> fetchRepliesResult() const { return fetchRepliesResult_; }
    virtual void setFetchRepliesResult(Stub<std::vector<Entityset::Comment>> result) {
        fetchRepliesResult_ = std::move(result);
    }
    virtual Stub<Entityset::Comment> sendReplyResult() const { return sendReplyResult_; }
    virtual void setSendReplyResult(Stub<Entityset::Comment> result) { sendReplyResult_ = std::move(result); }
    virtual Stub<Entityset::Comment::Commentable> fetchCommentableResult() const { return fetchCommentableResult_; }
    virtual void setFetchCommentableResult(Stub<Entityset::Comment::Commentable> result) {
        fetchCommentableResult_ = std::move(result);
    }

    // Each completion gets the stub read at that moment, so a completion that sets the stub
    // changes only later calls.
    void report(std::int64_t, bool blockUser, VoidCompletion completion) override {
        invocations_.push_back(Invocation::report(blockUser));
        completion(reportResult());
    }
    void sendComment(const std::string& body, const CommentSourceType& source, Entityset::Comment::Label,
                     bool shareToFeed, Completion<Entityset::Comment> completion) override {
        invocations_.push_back(Invocation::sendComment(body, source, shareToFeed));
        // Raised before the completion runs, so the first completion already reads 1.
        ++sendCommentCallCount_;
        completion(sendCommentResult());
    }
    void fetchPreview(std::int64_t replyId, const CommentSourceType& source,
                      Completion<Entityset::ReplyPreviewResponse> completion) override {
        // The reply id comes first in the record: reply 12 on tip 4 gives the fields (12, "tip(id:
        // 4)").
        invocations_.push_back(Invocation::fetchPreview(replyId, source));
        completion(fetchPreviewResult());
    }
    // A tip's labels are not recorded; the pagination never is.
    std::shared_ptr<Endpointry::Request> fetchComments(const CommentSourceType& source,
                                                       const std::set<Entityset::Comment::Label>& labels,
                                                       const Entityset::CursorPaginationParams&,
                                                       Completion<Entityset::PagedComment> completion) override {
        // Both arms yield an Invocation, which gives the conditional one type. Recipe 7 is logged
        // as fetchComments(7, labels), tip 7 as fetchCommentsForTip(7); the same stub answers
        // both.
        invocations_.push_back(source.isRecipe() ? Invocation::fetchComments(source.asRecipe().id, labels)
                                                 : Invocation::fetchCommentsForTip(source.asTip().id));
        completion(fetchCommentsResult());
        // The completion has already run, so there is no request to hand out; callers must accept
        // null.
        return nullptr;
    }
    void fetchComment(std::int64_t, Completion<Entityset::CommentResponse> completion) override {
        invocations_.push_back(Invocation::fetchComment());
        completion(fetchCommentResult());
    }
    // No record is appended here or in deleteComment(), so a test has to observe these calls
    // through their completions.
    void updateComment(std::int64_t, const std::string&, Completion<Entityset::Comment> completion) override {
        completion(updateCommentResult());
    }
    void deleteComment(std::int64_t, Completion<Entityset::Comment> completion) override {
        completion(deleteCommentResult());
    }
    // Keeps the handler itself and hands back a token that it does not keep.
    std::shared_ptr<Storehold::HandlerToken> subscribeToStoredCommentUpdates(ChangeHandler handler) override {
        // Here auto copies the list that the getter returns by reference. The copy is extended and
        // stored through the setter, so an override of either accessor takes part. After two
        // subscriptions to a fresh double the list holds two handlers, oldest first.
        auto handlers = subscribeToStoredCommentUpdatesRequests();
        handlers.push_back(handler);
        setSubscribeToStoredCommentUpdatesRequests(std::move(handlers));
        // The handler now exists twice: the list entry stays after the caller drops this token,
        // and dropping it does not shorten the list.
        return std::make_shared<ChangeToken>(std::move(handler));
    }
    // This and the two reply-count operations do nothing: no comment is kept, no record is made
    // and no subscriber is called.
    void storeComments(const std::vector<Entityset::Comment>&) override {}
    void incrementStoredReplyCountOfRootComment(const Entityset::Comment&) override {}
    void decrementStoredReplyCountOfRootComment(const Entityset::Comment&) override {}
    // Logs the id only; the collected change handlers are not told.
    void markCommentAsDeleted(std::int64_t id) override { invocations_.push_back(Invocation::markCommentAsDeleted(id)); }
    std::shared_ptr<Endpointry::Request> fetchReplies(std::int64_t, const Entityset::CursorPaginationParams&,
                                                      Completion<Entityset::PagedComment> completion) override {
        invocations_.push_back(Invocation::fetchReplies());
        // A local copy, which allows the list to be moved into the page without emptying the stub.
        auto replies = fetchRepliesResult();
        if (replies.isSuccess()) {
            // Success was checked above, so there is a list to unwrap. The page takes it over
            // unchanged: two stubbed comments become a page of two values.
            completion(Stub<Entityset::PagedComment>::success(
                Entityset::PagedComment{.values = std::move(replies).value().value(), .extra = std::nullopt}));
        } else {
            // The error has to be wrapped again, because the stub is a list result and the caller
            // expects a page result.
            completion(Stub<Entityset::PagedComment>::failure(*replies.error()));
        }
        return nullptr;
    }
    void sendReply(const std::string&, std::int64_t, bool, Completion<Entityset::Comment> completion) override {
        invocations_.push_back(Invocation::sendReply());
        completion(sendReplyResult());
    }
    void fetchCommentable(const CommentSourceType&, Completion<Entityset::Comment::Commentable> completion) override {
        invocations_.push_back(Invocation::fetchCommentable());
        completion(fetchCommentableResult());
    }

private:
    template <class T>
    static Stub<T> defaultFailure() {
        // A stub the test forgot to set shows up as a failure, not as an empty success.
        return Stub<T>::failure(MockNetworkError::standard());
    }

    // Grows in call order; nothing here removes entries.
    std::vector<Invocation> invocations_;
    // Same starting failure as the stubs below, for a result without a value.
    Base::Result<void, Endpointry::NetworkError> reportResult_ =
        Base::Result<void, Endpointry::NetworkError>::failure(MockNetworkError::standard());
    std::int64_t sendCommentCallCount_ = 0;
    Stub<Entityset::Comment> sendCommentResult_ = defaultFailure<Entityset::Comment>();
    Stub<Entityset::ReplyPreviewResponse> fetchPreviewResult_ = defaultFailure<Entityset::ReplyPreviewResponse>();
    Stub<Entityset::PagedComment> fetchCommentsResult_ = defaultFailure<Entityset::PagedComment>();
    Stub<Entityset::CommentResponse> fetchCommentResult_ = defaultFailure<Entityset::CommentResponse>();
    Stub<Entityset::Comment> updateCommentResult_ = defaultFailure<Entityset::Comment>();
    Stub<Entityset::Comment> deleteCommentResult_ = defaultFailure<Entityset::Comment>();
    // Unlike the result stubs this starts empty, as no one has subscribed.
    std::vector<ChangeHandler> subscribeToStoredCommentUpdatesRequests_;
    Stub<std::vector<Entityset::Comment>> fetchRepliesResult_ = defaultFailure<std::vector<Entityset::Comment>>();
    Stub<Entityset::Comment> sendReplyResult_ = defaultFailure<Entityset::Comment>();
    Stub<Entityset::Comment::Commentable> fetchCommentableResult_ = defaultFailure<Entityset::Comment::Commentable>();
};

} // namespace TesselAppBase
