#pragma once

#include "Platform/Foundation/Testing/LoopbackServer.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace WidgetRunner {

// A loopback stand-in for the API and the image CDN, for trying the widget's timeline:
// - GET /guest/feed_items answers one guest feed page whose recommended inspiration recipes are,
//   in feed order, 1, 2, 3, 4 and 5 (with items, verbs and references around them that the
//   widget must pass over), their pictures on this server;
// - GET /images/<name>/128x128/photo.jpg answers a small picture for any name, after the
//   picture delay.
// Listens on 127.0.0.1 only, on the given port (0: a free one), from construction until
// destruction. Counts the requests per path. Built on the tests' loopback server, so it comes
// with the tests and is no part of the widget's library.
class SampleServer {
public:
    struct Options {
        int port = 0;
        std::chrono::milliseconds pictureDelay{0};
    };

    explicit SampleServer(Options options)
        : options_(options),
          server_([this](httplib::Server& routes) { addRoutes(routes); }, options.port) {}

    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // False when the port could not be bound.
    bool isListening() const { return server_.isListening(); }
    int port() const { return server_.port(); }
    std::string url() const { return server_.origin(); }

    std::size_t requests(const std::string& path) const { return server_.requests(path); }
    std::size_t pictureRequests() const {
        std::size_t total = 0;
        for (const auto& request : server_.received()) total += request.path.starts_with("/images/") ? 1 : 0;
        return total;
    }
    // The query of the latest feed request.
    std::multimap<std::string, std::string> lastFeedQuery() const {
        const auto received = server_.received();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->path == "/guest/feed_items") return it->params;
        }
        return {};
    }

private:
    // An 8 x 8 PNG; the image loader recognises pictures by their signature, not their name.
    static constexpr std::array<unsigned char, 74> picture{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b, 0x6d, 0x29, 0xdc, 0x00,
        0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x78, 0x9e, 0x1f, 0x88, 0x15, 0x31, 0x0c,
        0x2d, 0x09, 0x00, 0x77, 0xaf, 0x69, 0xc1, 0x1e, 0xc0, 0x49, 0x17, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
        0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

    void addRoutes(httplib::Server& routes) {
        routes.Get("/guest/feed_items", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(feedPage(), "application/json");
        });
        routes.Get(R"(/images/[^/]+/128x128/photo\.jpg)", [this](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(options_.pictureDelay);
            response.set_content(reinterpret_cast<const char*>(picture.data()), picture.size(), "image/png");
        });
    }

    static std::string activity(const std::string& id, const std::string& verb, std::int64_t subject,
                                const std::string& type = "recipe") {
        return R"({"id": ")" + id + R"(", "occurred_at": 0, "verb": ")" + verb + R"(", "subject": {"id": )" +
               std::to_string(subject) + R"(, "type": ")" + type + R"("}})";
    }
    static std::string item(const std::string& id, const std::string& type, const std::string& activities) {
        return R"({"id": ")" + id + R"(", "type": ")" + type +
               R"(", "occurred_at": 0, "total_activity_count": 1, "context": {"origin": "sample", "score": 1, "labels": []}, "activities": [)" +
               activities + "]}";
    }
    std::string recipe(std::int64_t id, bool withImage) const {
        std::string json = R"({"type": "recipe", "id": )" + std::to_string(id) + R"(, "title": "Sample recipe )" +
                           std::to_string(id) + R"(", "url": ")" + url() + "/recipes/" + std::to_string(id) + R"(")";
        if (withImage) {
            json += R"(, "image": {"id": "sample-)" + std::to_string(id) + R"(", "url": ")" + url() + "/images/feed-" +
                    std::to_string(id) + R"("})";
        }
        return json + "}";
    }

    std::string feedPage() const {
        const std::string items[] = {
            item("i1", "inspiration_recipe", activity("a1", "recommended", 1) + ", " + activity("a2", "published", 7)),
            item("i2", "recipe", activity("a3", "recommended", 8)),
            item("i3", "inspiration_recipe",
                 activity("a4", "recommended", 50, "user") + ", " + activity("a5", "recommended", 2) + ", " +
                     activity("a6", "recommended", 3)),
            item("i4", "inspiration_recipe",
                 activity("a7", "recommended", 9) + ", " + activity("a8", "recommended", 4) + ", " +
                     activity("a9", "recommended", 5)),
        };
        std::string json = R"({"result": [)";
        for (std::size_t index = 0; index < std::size(items); ++index) {
            if (index) json += ", ";
            json += items[index];
        }
        json += R"(], "extra": {"after": "", "links": {}, "bookmarked_recipe_ids": [], "current_user_reactions": [], "reaction_counts": [], "data": [)";
        for (std::int64_t id : {1, 2, 3, 4, 5, 7, 8}) json += recipe(id, true) + ", ";
        json += recipe(9, false) + ", ";
        json += R"({"type": "user", "id": 50, "name": "Sample Cook", "href": ")" + url() +
                R"(/users/50", "kitova_id": "sample", "published_cooksnaps_count": 0, "published_recipes_count": 2}]}})";
        return json;
    }

    const Options options_;
    Foundation::Testing::LoopbackServer server_;
};

} // namespace WidgetRunner
