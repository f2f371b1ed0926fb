#pragma once

#include "Platform/Foundation/URL.hpp"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A cpp-httplib server on 127.0.0.1 (a free port) for the URL session tests. It records every
// request it has answered; handlers that call gate() wait until release() (or the end of the test).
class URLSessionTestServer {
public:
    struct Received {
        std::string method;
        std::string path;
        httplib::Headers headers;
        std::string body;
    };

    URLSessionTestServer() {
        // One request per connection: an idle kept-alive connection would hold up stop().
        server_.set_keep_alive_max_count(1);
        // After routing, when the body has been read.
        server_.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.path, request.headers, request.body});
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be missed.
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~URLSessionTestServer() {
        release();
        server_.stop();
        thread_.join();
    }

    httplib::Server& routes() { return server_; }
    int port() const { return port_; }
    Foundation::URL url(std::string_view path) const {
        return *Foundation::URL::fromString("http://127.0.0.1:" + std::to_string(port_) + std::string(path));
    }

    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t receivedCount() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    // Waits until `count` handlers are held at the gate.
    bool waitForGated(std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return gated_ >= count; });
    }

    // Called by a handler: holds it until release().
    void gate() {
        std::unique_lock lock(mutex_);
        ++gated_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    std::size_t gated_ = 0;
    bool released_ = false;
};
