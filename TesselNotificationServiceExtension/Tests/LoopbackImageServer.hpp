#pragma once

#include "Platform/Foundation/URL.hpp"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A cpp-httplib server on 127.0.0.1 (a free port) standing in for the image CDN. It records the
// path of every request; a handler that calls gate() waits until release() or the server's end.
class LoopbackImageServer {
public:
    LoopbackImageServer() : LoopbackImageServer([](httplib::Server&) {}) {}
    // `prepare` sets up what must be in place before the server's thread starts reading it (a
    // mount point, for instance, is not safe to add later).
    explicit LoopbackImageServer(const std::function<void(httplib::Server&)>& prepare) {
        prepare(server_);
        // One request per connection: an idle kept-alive connection would hold up stop().
        server_.set_keep_alive_max_count(1);
        server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(mutex_);
            paths_.push_back(request.path);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackImageServer() {
        release();
        server_.stop();
        thread_.join();
    }
    LoopbackImageServer(const LoopbackImageServer&) = delete;
    LoopbackImageServer& operator=(const LoopbackImageServer&) = delete;

    httplib::Server& routes() { return server_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(std::string_view path) const { return base() + std::string(path); }

    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

    // Called by a handler: holds it until release().
    void gate() {
        std::unique_lock lock(mutex_);
        ++gated_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    bool waitForGated(std::size_t count = 1) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return gated_ >= count; });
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
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> paths_;
    std::size_t gated_ = 0;
    bool released_ = false;
};
