/*
 * Drives CommentsService against a fake API and two fake stores, and checks what it sends, what it
 * hands to the completion and what it writes locally. A test starts an operation, answers the
 * request found in api->last(), drains the main queue and only then looks at the results, since
 * completions arrive on that queue. The fakes record requests, saves and deletion marks, and the
 * assertions read those records. Tests that run a table of cases either count relative to what is
 * already recorded or build a new store for each case, so that one case cannot satisfy the next.
 */
#include "TesselAppBase/Main/Services/CommentsService/CommentsService.hpp"

#include "Outside/Endpointry/Endpoints/Comments/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/PUT.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/POST.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/ID.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Replies/ID/Preview/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Replies/Preview/GET.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakeCommentDataStore.hpp"
#include "Outside/Storehold/Testing/FakeCooksnapsDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Endpointry::AnyEndpoint;
using Endpointry::CommentDTO;
using Endpointry::CommentLabelDTO;
using Endpointry::CommentResultDTO;
using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::Comment;
using Entityset::CursorPaginationParams;
using Storehold::Testing::FakeCommentDataStore;
using Storehold::Testing::FakeCooksnapsDataStore;
using TesselAppBase::CommentSourceType;
using TesselAppBase::CommentsService;
namespace Endpoints = Endpointry::Endpoints;

// Sets only the id, body and label; the other fields keep the DTO's defaults. A test that needs
// more sets it on the returned value, as the deletion test does with parentId.
CommentDTO commentDTO(std::int64_t id, std::string body, std::optional<CommentLabelDTO> label = std::nullopt) {
    CommentDTO dto;
    dto.id = id;
    dto.body = std::move(body);
    dto.label = std::move(label);
    return dto;
}

// The total of 9 differs from each repliesCount used in these tests, so a whole-entity comparison
// shows if the service changes the total together with the count, or mixes up the two.
Comment storedComment(std::int64_t id, std::int64_t repliesCount) {
    Comment comment;
    comment.id = id;
    comment.repliesCount = repliesCount;
    comment.totalRepliesCount = 9;
    return comment;
}

// The id 77 is unlike the root id 2 used with it, so saving the reply in place of its root would
// fail the comparison.
Comment reply(std::optional<std::int64_t> parentId) {
    Comment comment;
    comment.id = 77;
    comment.parentId = parentId;
    return comment;
}

// Lets a test give a nested response as JSON text and pass it through the decoder, which also
// brings in how absent keys are treated.
template <class T>
T decode(const std::string& json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data(json.data(), json.size()));
}

class CommentsServiceTests : public testing::Test {
protected:
    // The main queue is shared by the whole process, so it is emptied here; otherwise callbacks
    // left by one test would run during a drain in the next.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // The three fakes must stay declared before the service: members are initialized in
    // declaration order, and the service is built from these pointers.
    const std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    const std::shared_ptr<FakeCommentDataStore> comments = std::make_shared<FakeCommentDataStore>();
    const std::shared_ptr<FakeCooksnapsDataStore> cooksnaps = std::make_shared<FakeCooksnapsDataStore>();
    // Not const, unlike the fakes, because one test resets it to see what happens to requests that
    // are still in flight.
    std::shared_ptr<CommentsService> service = std::make_shared<CommentsService>(api, comments, cooksnaps);
};

// Each network operation by source: the endpoint and payload it sends, whether the caller gets
// the request, and a failure reaching the completion once, unchanged, on the main queue, with no
// store touched.
struct NetworkCase {
    const char* name;
    // Starts the operation and returns its request, or nullptr where the operation hands none
    // back. The completion is reduced to an optional error so that operations with different
    // result types fit in one table.
    std::function<std::shared_ptr<Endpointry::Request>(CommentsService&, std::function<void(std::optional<NetworkError>)>)>
        call;
    AnyEndpoint expected;
    // True only for the paged fetches, fetchComments and fetchReplies; the test then also requires
    // the returned object to be the very request that was sent.
    bool returnsRequest;
};

// Adapts a typed completion to the table's common form: a failure passes on its error, a success
// becomes nullopt. A success arriving by mistake is therefore still recorded, and fails the
// comparison with notFound.
template <class T>
std::function<void(Base::Result<T, NetworkError>)> recording(std::function<void(std::optional<NetworkError>)> done) {
    return [done](Base::Result<T, NetworkError> result) {
        done(result.isFailure() ? std::optional(result.failureValue()) : std::nullopt);
    };
}

TEST_F(CommentsServiceTests, EachOperationSendsItsEndpointAndPassesFailuresThroughOnTheMainQueue) {
    // Both cursor and limit are set, so a paged operation that drops either one sends an endpoint
    // unequal to the expected one.
    const CursorPaginationParams page{.after = "c-2", .limit = 15};
    using Done = std::function<void(std::optional<NetworkError>)>;
    using Req = std::shared_ptr<Endpointry::Request>;
    const std::vector<NetworkCase> cases = {
        {"report", [](CommentsService& s, Done d) -> Req {
             s.report(5, true, [d](Base::Result<void, NetworkError> r) {
                 d(r.isFailure() ? std::optional(r.failureValue()) : std::nullopt);
             });
             return nullptr;
         },
         AnyEndpoint(Endpoints::Comments::Report::POST{5, true}), false},
        {"sendComment recipe", [](CommentsService& s, Done d) -> Req {
             s.sendComment("Lovely", CommentSourceType::recipe(8), Comment::Label::question, true, recording<Comment>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Recipes::ID::Comments::POST{8, Comment::Label::question, "Lovely", std::nullopt, true}),
         false},
        {"sendComment tip: body only", [](CommentsService& s, Done d) -> Req {
             // A label and a true flag are passed on purpose: the expected tip payload holds just
             // the id 8 and the body, so this case shows that both are left out for tips.
             s.sendComment("Lovely", CommentSourceType::tip(8), Comment::Label::cooksnap, true, recording<Comment>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Tips::Comments::POST{8, "Lovely"}), false},
        {"fetchPreview recipe", [](CommentsService& s, Done d) -> Req {
             // The service takes the reply id first and the source second, while the endpoint
             // takes them the other way round, {8, 31}. Two different numbers make a swap visible.
             s.fetchPreview(31, CommentSourceType::recipe(8), recording<Entityset::ReplyPreviewResponse>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Recipes::ID::Replies::ID::Preview::GET{8, 31}), false},
        {"fetchPreview tip", [](CommentsService& s, Done d) -> Req {
             s.fetchPreview(31, CommentSourceType::tip(8), recording<Entityset::ReplyPreviewResponse>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Tips::Replies::Preview::GET{8, 31}), false},
        {"fetchComments recipe", [page](CommentsService& s, Done d) -> Req {
             return s.fetchComments(CommentSourceType::recipe(8), {Comment::Label::cooksnap}, page,
                                    recording<Entityset::PagedComment>(d));
         },
         AnyEndpoint(Endpoints::Recipes::ID::Comments::GET{8, {Comment::Label::cooksnap}, page}), true},
        {"fetchComments tip: no labels", [page](CommentsService& s, Done d) -> Req {
             // The same label filter as in the recipe case is passed, but the expected tip
             // endpoint carries only the id and the page.
             return s.fetchComments(CommentSourceType::tip(8), {Comment::Label::cooksnap}, page,
                                    recording<Entityset::PagedComment>(d));
         },
         AnyEndpoint(Endpoints::Tips::Comments::GET{8, page}), true},
        {"fetchComment", [](CommentsService& s, Done d) -> Req {
             s.fetchComment(5, recording<Entityset::CommentResponse>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Comments::GET{5}), false},
        {"updateComment", [](CommentsService& s, Done d) -> Req {
             s.updateComment(5, "Edited", recording<Comment>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Comments::PUT{5, "Edited"}), false},
        {"deleteComment", [](CommentsService& s, Done d) -> Req {
             s.deleteComment(5, recording<Comment>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Comments::DELETE{5}), false},
        {"fetchReplies", [page](CommentsService& s, Done d) -> Req {
             return s.fetchReplies(5, page, recording<Entityset::PagedComment>(d));
         },
         AnyEndpoint(Endpoints::Comments::Replies::GET{5, page}), true},
        {"sendReply", [](CommentsService& s, Done d) -> Req {
             s.sendReply("Thanks", 5, false, recording<Comment>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Comments::Replies::POST{5, "Thanks", false}), false},
        {"fetchCommentable recipe", [](CommentsService& s, Done d) -> Req {
             s.fetchCommentable(CommentSourceType::recipe(8), recording<Comment::Commentable>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Recipes::ID{8}), false},
        {"fetchCommentable tip", [](CommentsService& s, Done d) -> Req {
             s.fetchCommentable(CommentSourceType::tip(8), recording<Comment::Commentable>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Tips::ID{8}), false},
        {"fetchCooksnap", [](CommentsService& s, Done d) -> Req {
             s.fetchCooksnap(5, recording<Entityset::Cooksnap>(d));
             return nullptr;
         },
         AnyEndpoint(Endpoints::Cooksnaps::ID{5}), false},
    };

    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The fake API is shared by the whole loop and its count keeps growing, so each case is
        // measured from its own starting point.
        const std::size_t before = api->sentCount();
        // A list rather than a single value, so that a completion that runs twice is caught by the
        // size check below.
        std::vector<std::optional<NetworkError>> received;
        bool onMain = false;
        const auto returned = testCase.call(*service, [&](std::optional<NetworkError> error) {
            received.push_back(std::move(error));
            onMain = Dispatch::DispatchQueue::main().isCurrent();
        });
        // Must stop the test on failure: if nothing was sent, api->last() would still be the
        // previous case's request, and the checks below would judge the wrong one.
        ASSERT_EQ(api->sentCount(), before + 1);
        const auto sent = api->last();
        EXPECT_TRUE(sent->endpoint() == testCase.expected) << sent->endpoint().endpointTypeName();
        EXPECT_EQ(sent->callbackQueue(), Dispatch::DispatchQueue::main());
        EXPECT_EQ(returned != nullptr, testCase.returnsRequest);
        if (testCase.returnsRequest) {
            // Compares identity, not content. The cast brings the fake's request to the base type
            // the service returns, so the two pointers can be compared.
            EXPECT_EQ(returned, std::static_pointer_cast<Endpointry::Request>(sent));
        }

        // The request is failed first and the queue drained after, so a completion that was put on
        // the main queue has run before the checks.
        sent->fail(NetworkError::notFound());
        Dispatch::MainQueue::drain();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], NetworkError::notFound());
        EXPECT_TRUE(onMain);
    }
    // Checked once after the loop, which is enough: the fakes accumulate their calls, so a write
    // made by any of the cases would still be here.
    EXPECT_TRUE(comments->saveCalls().empty());
    EXPECT_TRUE(comments->deletedMarks().empty());
    EXPECT_TRUE(cooksnaps->calls().empty());
}

TEST_F(CommentsServiceTests, SuccessesDeliverWhatTheOperationPromises) {
    std::optional<Comment> posted;
    service->sendComment("Lovely", CommentSourceType::recipe(8), Comment::Label::question, false,
                         [&](Base::Result<Comment, NetworkError> result) { posted = result.successValue(); });
    // The post endpoint answers with its own Response type around the comment, unlike the
    // CommentResultDTO used for report, update and delete.
    api->last()->succeed(Endpoints::Recipes::ID::Comments::POST::Response{commentDTO(40, "Lovely"), true});

    bool reported = false;
    service->report(5, false, [&](Base::Result<void, NetworkError> result) { reported = result.isSuccess(); });
    // The answer contains a comment, but report's completion takes a result without a value, so
    // only success can be checked.
    api->last()->succeed(CommentResultDTO{commentDTO(5, "Rude")});
    Dispatch::MainQueue::drain();

    ASSERT_TRUE(posted);
    // The expected entity comes from the mapper applied to an equal DTO, so this test ties the
    // service to the mapper without repeating its field rules.
    EXPECT_EQ(*posted, TesselAppBase::CommentMapper::toEntity(commentDTO(40, "Lovely")));
    EXPECT_TRUE(reported);
    EXPECT_TRUE(comments->saveCalls().empty()) << "sending writes nothing locally";
    EXPECT_TRUE(cooksnaps->calls().empty());
}

TEST_F(CommentsServiceTests, CommentableIsBuiltFromTheRecipeOrTheTip) {
    std::vector<Comment::Commentable> received;
    // Keeps results in arrival order; the recipe is answered before the tip, so index 0 is the
    // recipe and index 1 the tip after the single drain.
    const auto keep = [&](Base::Result<Comment::Commentable, NetworkError> result) {
        received.push_back(result.successValue());
    };
    service->fetchCommentable(CommentSourceType::recipe(8), keep);
    // This recipe has neither a title nor a user name. The checks below expect the missing title
    // to stay nullopt and the missing name to become an empty string.
    api->last()->succeed(decode<Endpointry::RecipeResultDTO>(
        R"({"result": {"id": 8, "created_at": 1, "updated_at": 2, "edited_at": 3, "href": "https://example.com/r/8",
            "ingredients": [], "steps": [], "mentions": [], "cooksnaps_count": 0, "comments_count": 0,
            "hall_of_fame": false, "search_category_keywords": [], "recipe_categories": [],
            "user": {"id": 3, "kitova_id": "k3", "draft_recipes_count": 0, "published_cooksnaps_count": 0,
                     "published_tips_count": 0, "staff": false}}})"));
    service->fetchCommentable(CommentSourceType::tip(9), keep);
    api->last()->succeed(decode<Endpointry::TipResultDTO>(
        R"({"result": {"id": 9, "title": "Crisp skin", "user": {"id": 4, "name": "Ana", "kitova_id": "k4", "draft_recipes_count": 0,
            "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false}, "sections": []}})"));
    Dispatch::MainQueue::drain();

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].id, 8);
    EXPECT_EQ(received[0].heading, std::nullopt);
    EXPECT_EQ(received[0].model, Comment::Commentable::Model::recipe);
    EXPECT_EQ(received[0].user.id, 3);
    EXPECT_EQ(received[0].user.name, "");
    EXPECT_EQ(received[0].user.kitovaId, "k3");
    EXPECT_EQ(received[1].heading, "Crisp skin");
    EXPECT_EQ(received[1].model, Comment::Commentable::Model::tip);
    EXPECT_EQ(received[1].user.name, "Ana");
}

TEST_F(CommentsServiceTests, UpdatingACooksnapCommentStoresTheSentTextBeforeTheCompletion) {
    struct Case {
        const char* name;
        // The label in the server's answer, not anything in the request, decides whether the
        // cooksnap store is written; updateComment is called identically in the three cases.
        std::optional<CommentLabelDTO> answeredLabel;
        bool writesCooksnap;
    };
    const Case cases[] = {
        {"no label", std::nullopt, false},
        {"question", CommentLabelDTO("question"), false},
        {"cooksnap", CommentLabelDTO("cooksnap"), true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new store and service for each case keep calls() free of earlier writes. The comment
        // store stays shared, because it must remain untouched throughout and is checked after the
        // loop.
        const auto store = std::make_shared<FakeCooksnapsDataStore>();
        const auto tested = std::make_shared<CommentsService>(api, comments, store);
        std::vector<std::string> events;
        // The write hook and the completion append to the same list, which turns their relative
        // order into something that can be compared.
        store->setOnWrite([&] { events.push_back("store"); });
        // The sent and answered bodies differ so that the two destinations can be told apart: the
        // store receives \"Sent body\", the completion \"Answered body\".
        tested->updateComment(5, "Sent body", [&](Base::Result<Comment, NetworkError> result) {
            events.push_back("completion " + result.successValue().body);
        });
        api->last()->succeed(CommentResultDTO{commentDTO(5, "Answered body", testCase.answeredLabel)});
        Dispatch::MainQueue::drain();

        if (testCase.writesCooksnap) {
            EXPECT_EQ(events, (std::vector<std::string>{"store", "completion Answered body"}));
            ASSERT_EQ(store->calls().size(), 1u);
            EXPECT_EQ(store->calls()[0],
                      FakeCooksnapsDataStore::Call(FakeCooksnapsDataStore::StoreItems{{{5, "Sent body"}}}));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"completion Answered body"}));
        }
    }
    EXPECT_TRUE(comments->saveCalls().empty());
    EXPECT_TRUE(comments->deletedMarks().empty());
}

TEST_F(CommentsServiceTests, DeletingMarksTheCommentAndLeavesReplyCountsAlone) {
    // Comment 2 is the parent of the one being deleted and has 3 replies. If deletion also lowered
    // the stored count, the last check would find 2.
    comments->setStored({storedComment(2, 3)});
    std::vector<std::string> events;
    // The number of marks is read while the completion runs, so \"marks 1\" proves that the
    // comment was marked before the caller was told.
    service->deleteComment(5, [&](Base::Result<Comment, NetworkError> result) {
        events.push_back("completion " + std::to_string(result.successValue().id) + " marks " +
                         std::to_string(comments->deletedMarks().size()));
    });
    CommentDTO answered = commentDTO(5, "Gone");
    answered.parentId = 2;
    api->last()->succeed(CommentResultDTO{answered});
    Dispatch::MainQueue::drain();

    EXPECT_EQ(events, (std::vector<std::string>{"completion 5 marks 1"}));
    EXPECT_EQ(comments->deletedMarks(), (std::vector<std::int64_t>{5}));
    EXPECT_TRUE(comments->saveCalls().empty());
    EXPECT_EQ(comments->comment(2)->repliesCount, 3);
}

TEST_F(CommentsServiceTests, AReleasedServiceStillCompletesButWritesNothing) {
    int completions = 0;
    const auto count = [&](Base::Result<Comment, NetworkError> result) { completions += result.isSuccess(); };
    service->updateComment(5, "Sent", count);
    // Each request is kept as soon as it is made, since api->last() gives only the newest one and
    // both are answered after the service is gone.
    const auto update = api->last();
    service->deleteComment(6, count);
    const auto deletion = api->last();
    // Drops the test's only reference to the service while two requests are unanswered.
    service.reset();

    // The cooksnap label matters: with it a living service would write to the cooksnap store, so
    // the empty store below really shows that the write was skipped.
    update->succeed(CommentResultDTO{commentDTO(5, "Sent", CommentLabelDTO("cooksnap"))});
    deletion->succeed(CommentResultDTO{commentDTO(6, "Gone")});
    Dispatch::MainQueue::drain();

    // Adding isSuccess() counts successes only, so 2 means that both completions ran and neither
    // turned into a failure.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(cooksnaps->calls().empty());
    EXPECT_TRUE(comments->deletedMarks().empty());
}

TEST_F(CommentsServiceTests, StoreFailuresAreDroppedAndTheCompletionStillRuns) {
    comments->setWriteFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    // Optional, so that a completion that never ran stays distinct from one that reported failure.
    std::optional<bool> succeeded;
    service->deleteComment(5, [&](Base::Result<Comment, NetworkError> result) { succeeded = result.isSuccess(); });
    api->last()->succeed(CommentResultDTO{commentDTO(5, "Gone")});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(succeeded, true);

    // Called directly, these two have no completion through which to report a failure, and must
    // not let the store's exception out either.
    EXPECT_NO_THROW(service->storeComments({storedComment(1, 0)}));
    EXPECT_NO_THROW(service->markCommentAsDeleted(1));
    // The fake lists a mark even when the write is set to fail, so this shows both attempts: 5
    // from deleteComment and 1 from the direct call.
    EXPECT_EQ(comments->deletedMarks(), (std::vector<std::int64_t>{5, 1}));
}

TEST_F(CommentsServiceTests, ReplyCountsOfStoredRootComments) {
    struct Case {
        const char* name;
        bool increment;
        std::optional<std::int64_t> parentId;
        std::optional<std::int64_t> storedCount;  // absent: the root is not stored
        std::optional<std::int64_t> savedCount;   // absent: nothing is saved
    };
    // Traced by number: a stored 4 is saved as 5 and a stored 1 as 0, while 0 and -1 save nothing,
    // so decrementing writes only when the count is above zero. Without a parent id or a stored
    // root there is nothing to change, and that is no error.
    const Case cases[] = {
        {"increment without parent", true, std::nullopt, 4, std::nullopt},
        {"increment, root not stored", true, 2, std::nullopt, std::nullopt},
        {"increment 4", true, 2, 4, 5},
        {"decrement 0", false, 2, 0, std::nullopt},
        {"decrement 1", false, 2, 1, 0},
        {"decrement below zero", false, 2, -1, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto store = std::make_shared<FakeCommentDataStore>();
        // When storedCount is absent the store stays empty, which is how the case with an unknown
        // root is made.
        if (testCase.storedCount) store->setStored({storedComment(2, *testCase.storedCount)});
        CommentsService tested(api, store, cooksnaps);
        if (testCase.increment) tested.incrementStoredReplyCountOfRootComment(reply(testCase.parentId));
        else tested.decrementStoredReplyCountOfRootComment(reply(testCase.parentId));

        const auto saves = store->saveCalls();
        if (!testCase.savedCount) {
            EXPECT_TRUE(saves.empty());
            continue;
        }
        ASSERT_EQ(saves.size(), 1u);
        ASSERT_EQ(saves[0].size(), 1u);
        // The whole entity is compared: the root's id 2, the new count and the total of 9 must all
        // match.
        Comment expected = storedComment(2, *testCase.savedCount);
        EXPECT_EQ(saves[0][0], expected) << "only repliesCount changes; totalRepliesCount stays";
    }
}

TEST_F(CommentsServiceTests, StoreOnlyOperationsGoStraightToTheStore) {
    std::vector<Storehold::CommentDataStoreReadable::Changes> heard;
    const auto token =
        service->subscribeToStoredCommentUpdates([&](const auto& changes) { heard.push_back(changes); });
    // No drain comes before the next check, so changes reported by the store have to reach the
    // subscriber synchronously.
    comments->report({{4, Storehold::CommentDataStoreChange::updated}});
    EXPECT_EQ(heard.size(), 1u);
    // The observer count falling to zero shows that the returned token controls the store's own
    // subscription.
    token->invalidate();
    EXPECT_EQ(comments->observerCount(), 0u);

    const std::vector<Comment> list = {storedComment(1, 0), storedComment(2, 1)};
    service->storeComments(list);
    service->markCommentAsDeleted(3);
    // One save holding the whole list is expected, not one save for each comment.
    EXPECT_EQ(comments->saveCalls(), (std::vector<std::vector<Comment>>{list}));
    EXPECT_EQ(comments->deletedMarks(), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(api->sentCount(), 0u);
}

} // namespace
