/*
 * Runs a real HTTP server on a background thread so that tests can send requests over a socket and
 * inspect what arrived. The constructor returns once the server is running; handlers are added
 * through routes() and clients are pointed at origin(). One mutex guards the request log, the gate
 * count and the release flag, which server threads and the test share.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A cpp-httplib server on 127.0.0.1 (a free port) that records the requests it answered. Handlers
// that call gate() wait until release() (or the server's end).
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        httplib::Headers headers;
        httplib::Params params;
        std::string body;

        // Gives "<absent>" for a missing header, which keeps it distinct from one sent with an
        // empty value.
        std::string header(const std::string& name) const {
            auto found = headers.find(name);
            return found == headers.end() ? std::string("<absent>") : found->second;
        }
    };

    LoopbackServer() {
        // One request per connection, so stop() is not held up by an idle connection.
        server_.set_keep_alive_max_count(1);
        // Runs after the route's handler, so a request still held in gate() is not in the log yet.
        server_.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.path, request.headers, request.params, request.body});
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // Must come first: a handler still waiting in gate() would keep the server thread from
        // finishing, and join() would hang.
        release();
        server_.stop();
        thread_.join();
    }

    httplib::Server& routes() { return server_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

    void gate() {
        std::unique_lock lock(mutex_);
        // Counted before waiting, so waitForGated() can see this handler while it is held.
        // released_ is never reset, so later calls pass straight through.
        ++gated_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    bool waitForGated(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Gives false if fewer than count handlers have arrived within ten seconds.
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
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    std::size_t gated_ = 0;
    bool released_ = false;
};
