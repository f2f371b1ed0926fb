/*
 * Drives a local HTTP server with real clients and checks what it answered against what it
 * recorded. Routes given at construction, replies added later and unknown paths are requested in
 * turn, and the server's record must list all three in order. A second test holds one request open
 * to check counting, waiting and shutdown.
 */
#include "Platform/Foundation/Testing/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace {

using Foundation::Testing::LoopbackServer;

httplib::Client clientOf(const LoopbackServer& server) { return httplib::Client("127.0.0.1", server.port()); }

TEST(LoopbackServer, RecordsEachRequestWithItsBodyAndAnswersRoutesThenFixedRepliesThenNotFound) {
    LoopbackServer server([](httplib::Server& routes) {
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("got " + request.body, "text/plain");
        });
    });
    ASSERT_TRUE(server.isListening());
    EXPECT_EQ(server.url("/a"), "http://127.0.0.1:" + std::to_string(server.port()) + "/a");
    // A reply set after the start, as a test does between two requests.
    server.serve("/fixed", {201, "fixed body", "image/png"});
    auto client = clientOf(server);

    auto echoed = client.Post("/echo?x=1", {{"X-Test", "yes"}}, "payload", "text/plain");
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->body, "got payload");
    auto fixed = client.Get("/fixed");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->status, 201);
    EXPECT_EQ(fixed->body, "fixed body");
    EXPECT_EQ(fixed->get_header_value("Content-Type"), "image/png");
    auto missing = client.Get("/missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    const auto received = server.received();
    // Asserted before the elements are indexed. The request that got 404 counts too.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "POST");
    // The query is split off: /echo?x=1 is recorded as this path plus the parameter x.
    EXPECT_EQ(received[0].path, "/echo");
    EXPECT_EQ(received[0].body, "payload");
    EXPECT_EQ(received[0].header("X-Test"), "yes");
    EXPECT_EQ(received[0].header("X-None"), "<absent>");
    EXPECT_EQ(received[0].params.find("x")->second, "1");
    EXPECT_EQ(server.paths(), (std::vector<std::string>{"/echo", "/fixed", "/missing"}));
    EXPECT_EQ(server.requests("/fixed"), 1u);
    EXPECT_EQ(server.requests("/other"), 0u);
}

// A held request counts as soon as it arrives; stop() lets it go, and the port is then closed.
TEST(LoopbackServer, AGatedRequestIsSeenWhileHeldAndStopReleasesIt) {
    LoopbackServer server;
    server.serve("/held", {200, "late", "text/plain", true});
    // The async policy forces a separate thread. A deferred call would send nothing until get(),
    // and the wait below would have no request to see.
    auto answer = std::async(std::launch::async, [port = server.port()] {
        httplib::Client client("127.0.0.1", port);
        auto result = client.Get("/held");
        return result ? result->body : std::string("<no answer>");
    });
    // Must come before the counts, since until it returns the other thread may not have sent its
    // request.
    ASSERT_TRUE(server.waitForGated(1));
    EXPECT_EQ(server.requests("/held"), 1u);
    EXPECT_EQ(server.receivedCount(), 1u);

    server.stop();
    EXPECT_EQ(answer.get(), "late");
    // A second stop must be harmless. The new client then finds no listener, so its result is
    // empty.
    server.stop();
    EXPECT_FALSE(clientOf(server).Get("/held"));
}

} // namespace
