/*
 * Checks, without any network, what the tip endpoints turn into as requests and how the answer for
 * one tip is decoded. The endpoints are wrapped in AnyEndpoint, whose request() is compared with a
 * table of expected values. Its decodeResponse() returns a type-erased value that has to be cast
 * back to the expected type.
 */
#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Delete.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Get.hpp"
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Post.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Put.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Report/Post.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Tips.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace Tips = Endpointry::Endpoints::Tips;
using Endpointry::AnyEndpoint;
using Endpointry::HttpMethod;
using Query = std::vector<Foundation::URLQueryItem>;

// A body of nullopt means that the request must carry none at all, which is different from an
// empty one.
struct ExpectedRequest {
    const char* label;
    AnyEndpoint endpoint;
    HttpMethod method;
    std::string path;
    Query query;
    std::optional<std::string> body;
};

TEST(TipEndpoints, EachKnowsItsMethodPathQueryAndBody) {
    // Covers both kinds of section: an existing one marked for removal, and a new one without an
    // id.
    const Entityset::TipEdit edit{
        .title = "Crisp skin",
        .sections = {{.id = 4, .destroy = true, .description = "Old", .position = 0},
                     {.description = "Salt", .position = 0, .imageId = "img-1"}}};
    // Compared as plain text, so the order of the keys counts. Absent members vanish, as the
    // second section's id does, but "_destroy" is written even when false.
    const std::string editBody = R"({"title":"Crisp skin","sections":[)"
                                 R"({"id":4,"_destroy":true,"description":"Old","position":0},)"
                                 R"({"_destroy":false,"description":"Salt","position":0,"image_id":"img-1"}]})";
    // The trailing pair of a listing is page and page size: {2, 20} becomes page=2 and
    // per_page=20. An absent search text or order adds no query item.
    const std::vector<ExpectedRequest> cases{
        {"create", AnyEndpoint(Tips::Post{edit}), HttpMethod::post, "/tips", {}, editBody},
        {"update", AnyEndpoint(Tips::Put{12, edit}), HttpMethod::put, "/tips/12", {}, editBody},
        {"delete", AnyEndpoint(Tips::Delete{12}), HttpMethod::delete_, "/tips/12", {}, std::nullopt},
        {"one tip", AnyEndpoint(Tips::ID{12}), HttpMethod::get, "/tips/12", {}, std::nullopt},
        {"listing", AnyEndpoint(Tips::Get{"crisp skin", Tips::Get::Order::recent, {2, 20}}), HttpMethod::get, "/tips",
         Query{{"query", "crisp skin"}, {"order", "recent"}, {"page", "2"}, {"per_page", "20"}}, std::nullopt},
        {"plain listing", AnyEndpoint(Tips::Get{std::nullopt, std::nullopt, {1, 10}}), HttpMethod::get, "/tips",
         Query{{"page", "1"}, {"per_page", "10"}}, std::nullopt},
        {"a user's tips", AnyEndpoint(Endpointry::Endpoints::Users::ID::Tips{77, "soup", {3, 5}}), HttpMethod::get,
         "/users/77/tips", Query{{"query", "soup"}, {"page", "3"}, {"per_page", "5"}}, std::nullopt},
        {"report", AnyEndpoint(Tips::Report::Post{12, true}), HttpMethod::post, "/tips/12/report", {},
         R"({"block_user":true})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto request = c.endpoint.request();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.queryItems, c.query);
        if (c.body) {
            // Has to be an ASSERT, since the next line dereferences the body.
            ASSERT_TRUE(request.body.has_value());
            EXPECT_EQ(request.body->stringView(), *c.body);
        } else {
            EXPECT_FALSE(request.body.has_value());
        }
    }
}

TEST(TipEndpoints, TheAnswerOfOneTipDecodesItsResult) {
    const std::string json = R"({"result": {"id": 9, "title": "Crisp", "sections": []}})";
    const auto answer = AnyEndpoint(Tips::ID{9}).decodeResponse(Foundation::Data(json.data(), json.size()));
    // The pointer form of any_cast gives null on another type instead of throwing, so a mismatch
    // fails the assertion below.
    const auto* dto = std::any_cast<Endpointry::TipResultDTO>(&answer);
    ASSERT_NE(dto, nullptr);
    EXPECT_EQ(dto->result.id, 9);
    EXPECT_EQ(dto->result.title, "Crisp");
}

} // namespace
