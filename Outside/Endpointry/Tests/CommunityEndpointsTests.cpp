/*
 * Checks the requests that the comment, cooksnap, recipe, tip and reminder endpoints build,
 * without sending anything. A table pairs each type-erased endpoint with the method, path, query
 * and body it should give, and one loop builds the request and compares them. Ids differ between
 * kinds of resource (5 for comments, 8 for recipes, 9 for tips, 31 for replies), so an id put in
 * the wrong place of a path shows up. Queries and bodies are compared exactly, order included.
 */
#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/Endpoints/Comments/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/PUT.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/POST.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/GET.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/ID.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/Networks.hpp"
#include "Outside/Endpointry/Endpoints/LatestUkrainianRecipes/LatestUkrainianRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/POST.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Replies/ID/Preview/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Replies/Preview/GET.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Cooksnaps.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::AnyEndpoint;
using Endpointry::HttpMethod;
using Entityset::Comment;
using Query = std::vector<Foundation::URLQueryItem>;

// One row of the table. There is no field for the credential, because the loop expects accessToken
// from every row; an endpoint with another requirement can't be added here without a new field. A
// body of nullopt means the request must carry none, which differs from a body that is present but
// empty.
struct Expected {
    const char* label;
    AnyEndpoint endpoint;
    HttpMethod method;
    std::string path;
    Query query;
    std::optional<std::string> body;
};

// To cover another endpoint, add a row to the table; the loop needs no change. The label appears
// in the failure output, so it should say which variant of the endpoint the row builds.
TEST(CommunityEndpoints, EachKnowsItsMethodPathQueryAndBody) {
    // Shared by the rows for paged endpoints. The values differ from each other, so swapped fields
    // would be caught: the cursor must become after=c9 then limit=5, and the offset page=2 then
    // per_page=10.
    const Entityset::CursorPaginationParams cursor{.after = "c9", .limit = 5};
    const Entityset::OffsetPaginationParams offset{.page = 2, .perPage = 10};
    const Query cursorQuery{{"after", "c9"}, {"limit", "5"}};
    const Query offsetQuery{{"page", "2"}, {"per_page", "10"}};
    // Joins an endpoint's own items with the page items that follow them. The first list is taken
    // by value and extended, so the shared page queries stay unchanged for later rows. For the
    // user cooksnaps row it gives query="", page=2, per_page=10.
    const auto with = [](Query first, const Query& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    // Bodies are exact JSON text, so key order counts. Unset optionals are left out, not written
    // as null: the comment without label or photo has only body and share_to_feed, while an empty
    // text stays as "body":"". Image bytes travel as Base64, so the three bytes "png" become
    // "cG5n". Labels are joined with a comma in an order of the endpoint's own: cooksnap, question
    // goes in and "question,cooksnap" comes out, and an empty set drops the item altogether.
    // Dismissing a reminder sends reminder_id, but dismissing a passive one sends recipe_id.
    const std::vector<Expected> cases{
        {"comment", AnyEndpoint(Endpoints::Comments::GET{5}), HttpMethod::get, "/comments/5", {}, std::nullopt},
        {"edit", AnyEndpoint(Endpoints::Comments::PUT{5, "New \"text\""}), HttpMethod::put, "/comments/5", {},
         R"({"body":"New \"text\""})"},
        {"delete", AnyEndpoint(Endpoints::Comments::DELETE{5}), HttpMethod::delete_, "/comments/5", {}, std::nullopt},
        {"report", AnyEndpoint(Endpoints::Comments::Report::POST{5, true}), HttpMethod::post, "/comments/5/report", {},
         R"({"block_user":true})"},
        {"replies", AnyEndpoint(Endpoints::Comments::Replies::GET{5, cursor}), HttpMethod::get, "/comments/5/replies",
         cursorQuery, std::nullopt},
        {"reply", AnyEndpoint(Endpoints::Comments::Replies::POST{5, "Thanks", true}), HttpMethod::post,
         "/comments/5/replies", {}, R"({"body":"Thanks","share_to_feed":true})"},
        {"recipe", AnyEndpoint(Endpoints::Recipes::ID{8}), HttpMethod::get, "/recipes/8", {}, std::nullopt},
        {"recipe comments, two labels",
         AnyEndpoint(Endpoints::Recipes::ID::Comments::GET{8, {Comment::Label::cooksnap, Comment::Label::question},
                                                           cursor}),
         HttpMethod::get, "/recipes/8/comments", with({{"labels", "question,cooksnap"}}, cursorQuery), std::nullopt},
        {"recipe comments, no labels", AnyEndpoint(Endpoints::Recipes::ID::Comments::GET{8, {}, cursor}),
         HttpMethod::get, "/recipes/8/comments", cursorQuery, std::nullopt},
        {"recipe comment without label or photo",
         AnyEndpoint(Endpoints::Recipes::ID::Comments::POST{8, std::nullopt, "Hi", std::nullopt, false}),
         HttpMethod::post, "/recipes/8/comments", {}, R"({"body":"Hi","share_to_feed":false})"},
        {"cooksnap",
         AnyEndpoint(Endpoints::Recipes::ID::Comments::POST{8, Comment::Label::cooksnap, "",
                                                            Foundation::Data("png", 3), true}),
         HttpMethod::post, "/recipes/8/comments", {},
         R"({"body":"","label":"cooksnap","image":"cG5n","share_to_feed":true})"},
        {"recipe reply preview", AnyEndpoint(Endpoints::Recipes::ID::Replies::ID::Preview::GET{8, 31}), HttpMethod::get,
         "/recipes/8/replies/31/preview", {}, std::nullopt},
        {"tip comments", AnyEndpoint(Endpoints::Tips::Comments::GET{9, cursor}), HttpMethod::get, "/tips/9/comments",
         cursorQuery, std::nullopt},
        {"tip comment", AnyEndpoint(Endpoints::Tips::Comments::POST{9, "Hi"}), HttpMethod::post, "/tips/9/comments", {},
         R"({"body":"Hi"})"},
        {"tip reply preview", AnyEndpoint(Endpoints::Tips::Replies::Preview::GET{9, 31}), HttpMethod::get,
         "/tips/9/replies/31/preview", {}, std::nullopt},
        {"cooksnap", AnyEndpoint(Endpoints::Cooksnaps::ID{4}), HttpMethod::get, "/cooksnaps/4", {}, std::nullopt},
        {"latest cooksnaps", AnyEndpoint(Endpoints::Cooksnaps::GET{cursor}), HttpMethod::get, "/cooksnaps", cursorQuery,
         std::nullopt},
        {"network cooksnaps", AnyEndpoint(Endpoints::Cooksnaps::Networks{cursor}), HttpMethod::get,
         "/cooksnaps/networks", cursorQuery, std::nullopt},
        // An empty query is sent as it is.
        {"user cooksnaps", AnyEndpoint(Endpoints::Users::ID::Cooksnaps{3, "", offset}), HttpMethod::get,
         "/users/3/cooksnaps", with({{"query", ""}}, offsetQuery), std::nullopt},
        {"translated recipes", AnyEndpoint(Endpoints::LatestUkrainianRecipes{offset}), HttpMethod::get,
         "/translated_recipes/latest", offsetQuery, std::nullopt},
        {"reminder", AnyEndpoint(Endpoints::Me::CooksnapReminders::GET{}), HttpMethod::get, "/me/cooksnap_reminders",
         {}, std::nullopt},
        {"record reminder", AnyEndpoint(Endpoints::Me::CooksnapReminders::POST{8}), HttpMethod::post,
         "/me/cooksnap_reminders", {}, R"({"recipe_id":8})"},
        {"dismiss reminder", AnyEndpoint(Endpoints::Me::CooksnapReminders::Dismissal{{31}}), HttpMethod::post,
         "/me/cooksnap_reminders/dismissals", {}, R"({"reminder_id":31})"},
        {"passive reminders", AnyEndpoint(Endpoints::Me::CooksnapReminders::Passive::GET{}), HttpMethod::get,
         "/me/cooksnap_reminders/passive", {}, std::nullopt},
        {"record passive reminder", AnyEndpoint(Endpoints::Me::CooksnapReminders::Passive::POST{8}), HttpMethod::post,
         "/me/cooksnap_reminders/passive", {}, R"({"recipe_id":8})"},
        {"dismiss passive reminder", AnyEndpoint(Endpoints::Me::CooksnapReminders::Passive::Dismissal{8}),
         HttpMethod::post, "/me/cooksnap_reminders/passive/dismissals", {}, R"({"recipe_id":8})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The body is encoded during this call, so the one request value serves for all the checks
        // below.
        const auto request = c.endpoint.request();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        // Vector equality compares order and duplicates too, and an empty expected query demands
        // that no items were added.
        EXPECT_EQ(request.queryItems, c.query);
        EXPECT_EQ(request.requirement, Endpointry::Requirement::accessToken);
        if (c.body) {
            // An ASSERT, since the next line dereferences the body. When it fails it leaves the
            // whole test, so the rows after this one are not checked; a failed EXPECT lets the
            // loop go on.
            ASSERT_TRUE(request.body);
            EXPECT_EQ(request.body->stringView(), *c.body);
        } else {
            EXPECT_FALSE(request.body);
        }
    }
}

} // namespace
