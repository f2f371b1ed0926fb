/*
 * Sends one comment through its whole life with the real client, service and database, and a
 * loopback server in place of the backend. Posting goes over HTTP, the completion stores the
 * answer, and a subscription on the comment store reports the insertion; deleting then removes the
 * stored comment and reports that too. The test moves forward by running the main queue until the
 * expected number of changes has been heard.
 */
#include "TesselAppBase/Main/Services/CommentsService/CommentsService.hpp"

#include "Outside/Endpointry/TesselAPI.hpp"
#include "Outside/Storehold/CommentDataStore.hpp"
#include "Outside/Storehold/CooksnapsDataStore.hpp"
#include "Outside/Storehold/Database.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Entityset::Comment;
using Foundation::Testing::LoopbackServer;
using Foundation::Testing::TemporaryDirectory;
using Storehold::CommentDataStoreChange;

// Builds the answer for both routes. The body text is pasted in without escaping, so it must hold
// no quotes or backslashes.
std::string commentJSON(std::int64_t id, const std::string& body) {
    return R"({"result": {"id": )" + std::to_string(id) + R"(, "body": ")" + body +
           R"(", "created_at": 1, "replies_count": 0, "total_replies_count": 0, "cursor": "", "root": true,)"
           R"( "label": "question", "user": {"id": 4, "kitova_id": "di", "recipe_count": 0,)"
           R"( "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0,)"
           R"( "follower_count": 0, "followee_count": 0, "staff": false},)"
           R"( "commentable": {"id": 8, "model": "Recipe", "user": {"id": 2, "kitova_id": "x", "recipe_count": 0}},)"
           R"( "attachments": [], "mentions": []}, "nudge_following": false})";
}

// A comment posted through the real client to a loopback server, stored, then deleted: the
// comment store reports each change.
TEST(CommentsServiceEndToEndTests, APostedAndDeletedCommentChangesTheCommentStore) {
    LoopbackServer server;
    server.routes().Post("/recipes/8/comments", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(commentJSON(40, "Lovely"), "application/json");
    });
    server.routes().Delete("/comments/40", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(commentJSON(40, "Lovely"), "application/json");
    });
    // Declared before the database, so it is destroyed after this scope's database pointer.
    TemporaryDirectory folder("CommentsServiceE2E");
    // Both stores get this one database.
    const auto database = Storehold::Database::make(folder.url("default.realm"));
    const auto comments = std::make_shared<Storehold::CommentDataStore>(database);
    const auto api = std::make_shared<Endpointry::TesselAPI>(
        std::make_shared<Foundation::NotificationCenter>(), nullptr,
        std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>>{},
        Endpointry::Configuration{server.origin(), "client:secret", "anon-token", "Tessel/1.0", "guid-1", "JP"});
    const auto service = std::make_shared<TesselAppBase::CommentsService>(
        api, comments, std::make_shared<Storehold::CooksnapsDataStore>(database));

    // One entry per notification, each a set of changes by comment id; its size is what the waits
    // below look at.
    std::vector<Storehold::CommentDataStoreReadable::Changes> heard;
    const auto token = service->subscribeToStoredCommentUpdates([&](const auto& changes) { heard.push_back(changes); });

    std::optional<Comment> posted;
    service->sendComment("Lovely", TesselAppBase::CommentSourceType::recipe(8), Comment::Label::question, true,
                         [&](Base::Result<Comment, Endpointry::NetworkError> result) {
                             // A failed assertion leaves just this lambda. Nothing is stored then,
                             // so the wait below runs out and fails the test.
                             ASSERT_TRUE(result.isSuccess()) << result.failureValue().debugDescription();
                             posted = result.successValue();
                             // Writes the answer to the store, the step expected to reach heard as
                             // an insertion.
                             service->storeComments({*posted});
                         });
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return heard.size() == 1; }, 10));
    // Checked before the optional is dereferenced below.
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->id, 40);
    EXPECT_EQ(posted->label, Comment::Label::question);
    EXPECT_EQ(comments->comment(40), posted);
    EXPECT_EQ(heard[0], (Storehold::CommentDataStoreReadable::Changes{{40, CommentDataStoreChange::inserted}}));

    // Copied before the delete is sent, so the post is the one request in it.
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0].body.find(R"("body":"Lovely")"), std::string::npos) << received[0].body;
    EXPECT_NE(received[0].body.find(R"("label":"question")"), std::string::npos);
    EXPECT_NE(received[0].body.find(R"("share_to_feed":true)"), std::string::npos);
    // No image was passed, so the word must not occur anywhere in the body, not even as an empty
    // field.
    EXPECT_EQ(received[0].body.find("image"), std::string::npos);

    bool deleted = false;
    service->deleteComment(40, [&](auto result) { deleted = result.isSuccess(); });
    // The size is 2 because the insertion is still in the list.
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return heard.size() == 2; }, 10));
    // Read as soon as the second change is heard, so the completion must have run by then.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(heard[1], (Storehold::CommentDataStoreReadable::Changes{{40, CommentDataStoreChange::deleted}}));
    EXPECT_EQ(comments->comment(40), std::nullopt);
    // Runs work still queued while the locals that the callbacks refer to exist.
    Dispatch::MainQueue::drain();
}

} // namespace
