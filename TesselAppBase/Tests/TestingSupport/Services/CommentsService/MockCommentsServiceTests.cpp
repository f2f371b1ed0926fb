/*
 * Checks the comments service double, which answers completions immediately from stubs, with the
 * standard mock error as the default. It records nine of its operations, some with arguments left
 * out, and accepts the others silently. Replies are stubbed as a plain list and delivered as a
 * page. Subscriptions leave their bare handlers with the mock, so a test can fire them after the
 * subscriber has released its token.
 */
#include "TesselAppBase/TestingSupport/Services/CommentsService/MockCommentsService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Entityset::Comment;
using Storehold::CommentDataStoreChange;
using TesselAppBase::CommentSourceType;
using TesselAppBase::CommentsServiceProtocol;
using TesselAppBase::MockCommentsService;
using TesselAppBase::MockNetworkError;
using Invocation = MockCommentsService::Invocation;
using Changes = Storehold::CommentDataStoreReadable::Changes;

TEST(MockCommentsServiceTest, AnswersEveryCompletionAtOnceAndRecordsNineOperations) {
    auto mock = std::make_shared<MockCommentsService>();
    CommentsServiceProtocol& service = *mock;
    int answered = 0;
    // Generic because the operations answer with different result types; it counts each answer so
    // that the total below would reveal a completion that was skipped or run twice.
    const auto expectDefault = [&](const auto& result) {
        ++answered;
        EXPECT_EQ(result.error(), MockNetworkError::standard());
    };
    const Entityset::CursorPaginationParams page{};

    service.report(1, true, expectDefault);
    // Ids 1 and 2 produce equal records, because only the boolean argument is kept.
    service.report(2, true, expectDefault);
    // The checks inside the completion fix the order of work: the call is recorded and counted
    // before its completion runs, so code reacting to the answer already sees itself in the
    // record.
    service.sendComment("Hi", CommentSourceType::recipe(3), Comment::Label::question, false, [&](const auto& result) {
        expectDefault(result);
        EXPECT_EQ(mock->invocations().back(), Invocation::sendComment("Hi", CommentSourceType::recipe(3), false));
        EXPECT_EQ(mock->sendCommentCallCount(), 1);
    });
    // The label differs from the first comment but is not recorded, so the two entries are equal.
    service.sendComment("Hi", CommentSourceType::recipe(3), Comment::Label::cooksnap, false, expectDefault);
    service.fetchPreview(4, CommentSourceType::tip(5), expectDefault);
    // The labels are given here in the opposite order to the expected entry below and still match,
    // so their order is not significant.
    EXPECT_EQ(service.fetchComments(CommentSourceType::recipe(6), {Comment::Label::cooksnap, Comment::Label::question},
                                    page, expectDefault),
              nullptr);
    // For a tip the record is a different kind of invocation that holds the tip's id but no
    // labels.
    EXPECT_EQ(service.fetchComments(CommentSourceType::tip(7), {Comment::Label::question}, page, expectDefault), nullptr);
    service.fetchComment(8, expectDefault);
    // Updating and deleting answer their completions yet leave no trace in the record.
    service.updateComment(9, "body", expectDefault);
    service.deleteComment(9, expectDefault);
    // These three store operations take no completion and are not recorded; markCommentAsDeleted,
    // next to them, is recorded.
    service.storeComments({});
    service.incrementStoredReplyCountOfRootComment(Comment{});
    service.decrementStoredReplyCountOfRootComment(Comment{});
    service.markCommentAsDeleted(10);
    EXPECT_EQ(service.fetchReplies(11, page, expectDefault), nullptr);
    service.sendReply("Re", 11, true, expectDefault);
    service.fetchCommentable(CommentSourceType::recipe(12), expectDefault);
    // Two reports, two comments, one preview, two comment lists, and one each for the single
    // comment, update, delete, replies, reply and commentable: 13 answers.
    EXPECT_EQ(answered, 13);
    EXPECT_EQ(mock->sendCommentCallCount(), 2) << "replies are not counted";

    // Twelve entries from nine operations, since reporting, sending a comment and fetching
    // comments were each called twice.
    const std::vector<Invocation> expected{
        Invocation::report(true),
        Invocation::report(true),
        Invocation::sendComment("Hi", CommentSourceType::recipe(3), false),
        Invocation::sendComment("Hi", CommentSourceType::recipe(3), false),
        Invocation::fetchPreview(4, CommentSourceType::tip(5)),
        Invocation::fetchComments(6, {Comment::Label::question, Comment::Label::cooksnap}),
        Invocation::fetchCommentsForTip(7),
        Invocation::fetchComment(),
        Invocation::markCommentAsDeleted(10),
        Invocation::fetchReplies(),
        Invocation::sendReply(),
        Invocation::fetchCommentable(),
    };
    EXPECT_EQ(mock->invocations(), expected);
    EXPECT_NE(Invocation::fetchComments(6, {Comment::Label::question}), Invocation::fetchComments(6, {}));
    // The source is compared by kind and not just by number: tip 5 is not recipe 5.
    EXPECT_NE(Invocation::fetchPreview(4, CommentSourceType::tip(5)), Invocation::fetchPreview(4, CommentSourceType::recipe(5)));
}

TEST(MockCommentsServiceTest, RepliesArriveAsAPageWithoutExtra) {
    MockCommentsService mock;
    Comment reply;
    reply.id = 21;
    // Each case pairs the stub that is set with the result the completion should receive: an empty
    // list becomes a default page, one reply becomes a page holding that reply, and a failure
    // passes through with its error unchanged.
    const struct {
        MockCommentsService::Stub<std::vector<Comment>> stub;
        MockCommentsService::Stub<Entityset::PagedComment> expected;
    } cases[] = {
        {MockCommentsService::Stub<std::vector<Comment>>::success({}),
         MockCommentsService::Stub<Entityset::PagedComment>::success(Entityset::PagedComment{})},
        {MockCommentsService::Stub<std::vector<Comment>>::success({reply}),
         MockCommentsService::Stub<Entityset::PagedComment>::success(Entityset::PagedComment{.values = {reply}})},
        {MockCommentsService::Stub<std::vector<Comment>>::failure(Endpointry::NetworkError::notFound()),
         MockCommentsService::Stub<Entityset::PagedComment>::failure(Endpointry::NetworkError::notFound())},
    };
    for (const auto& [stub, expected] : cases) {
        mock.setFetchRepliesResult(stub);
        // Results are collected first so that the size check catches a completion that did not
        // run, or ran more than once, before element 0 is read.
        std::vector<MockCommentsService::Stub<Entityset::PagedComment>> received;
        mock.fetchReplies(1, {}, [&](auto result) { received.push_back(std::move(result)); });
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], expected);
    }
}

TEST(MockCommentsServiceTest, KeepsTheRawHandlerOfEverySubscription) {
    MockCommentsService mock;
    std::vector<int> heard;
    auto first = mock.subscribeToStoredCommentUpdates([&](const Changes&) { heard.push_back(1); });
    auto second = mock.subscribeToStoredCommentUpdates([&](const Changes&) { heard.push_back(2); });
    EXPECT_TRUE(heard.empty());
    // Subscribing is not among the recorded operations; the list of handlers is the evidence of
    // it.
    EXPECT_TRUE(mock.invocations().empty());
    EXPECT_NE(first, second);
    ASSERT_EQ(mock.subscribeToStoredCommentUpdatesRequests().size(), 2u);

    // The handlers stay when the code under test lets its tokens go.
    std::weak_ptr<Storehold::HandlerToken> released = first;
    first.reset();
    // The mock keeps no reference to the token, so letting go of the last outside one destroys it.
    // The stored handler is a separate copy and can still be called.
    EXPECT_TRUE(released.expired());
    const Changes changes{{21, CommentDataStoreChange::deleted}};
    // Handlers are called in subscription order, including the one whose token is already gone.
    for (const auto& handler : mock.subscribeToStoredCommentUpdatesRequests()) handler(changes);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    // The returned token's action is the same handler.
    auto token = std::dynamic_pointer_cast<MockCommentsService::ChangeToken>(second);
    ASSERT_NE(token, nullptr);
    token->action(changes);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST(MockCommentsServiceTest, StubsAreReadThroughOverridableAccessorsAtEachCall) {
    struct Derived : MockCommentsService {
        // Overriding the accessor is a second way to stub: the operation reads its result through
        // this virtual call, so a subclass can decide the answer without using the setter.
        Stub<Comment> sendReplyResult() const override { return Stub<Comment>::failure(Endpointry::NetworkError::forbidden()); }
    };
    Derived derived;
    derived.sendReply("Re", 1, false, [](auto result) { EXPECT_EQ(result.error(), Endpointry::NetworkError::forbidden()); });

    MockCommentsService mock;
    std::vector<bool> successes;
    // Changes the stub from inside the completion. The first report reads the default failure and
    // pushes false; the setter then runs, and the second report reads success and pushes true.
    const auto record = [&](auto result) {
        successes.push_back(result.isSuccess());
        mock.setReportResult(Base::Result<void, Endpointry::NetworkError>::success());
    };
    mock.report(1, false, record);
    mock.report(1, false, record);
    EXPECT_EQ(successes, (std::vector<bool>{false, true}));
}

} // namespace
