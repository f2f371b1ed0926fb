/*
 * Answers HTTP requests on worker threads while the test thread registers routes and reads counts,
 * all under one mutex. A gated request announces itself and then sleeps on the condition variable;
 * the test waits for it with waitForHeld() and lets it go with release(). The constructor returns
 * only once the server runs, so url() can be used at once.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A cpp-httplib server on 127.0.0.1 (a free port) that serves the bodies a test registers by
// path, counts the requests per path, and can hold answers back until release().
class PictureServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "image/png";
        bool gated = false;
    };

    PictureServer() {
        // One request per connection, so no idle connection keeps a worker busy.
        server_.set_keep_alive_max_count(1);
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Route route;
            bool known = false;
            {
                std::unique_lock lock(mutex_);
                // Counted before the lookup and the gate, so unknown paths and held requests are
                // included.
                ++requests_[request.path];
                if (auto found = routes_.find(request.path); found != routes_.end()) {
                    // Copied, so the answer is built without the lock even if the test replaces
                    // the route meanwhile.
                    route = found->second;
                    known = true;
                }
                if (known && route.gated) {
                    ++waiting_;
                    changed_.notify_all();
                    // Waiting gives up the mutex, which lets other requests and release() proceed.
                    changed_.wait(lock, [&] { return released_; });
                }
            }
            if (!known) {
                response.status = 404;
                return;
            }
            response.status = route.status;
            response.set_content(route.body, route.contentType.c_str());
        });
        // Binding comes before the thread starts, so the port is known when listening begins.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~PictureServer() {
        // A handler still held at the gate would keep the listening thread from ending, and join()
        // would hang.
        release();
        server_.stop();
        thread_.join();
    }

    void serve(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    void serve(const std::string& path, std::string body) {
        serve(path, Route{200, std::move(body), "image/png", false});
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::size_t requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto found = requests_.find(path);
        return found == requests_.end() ? 0 : found->second;
    }
    std::size_t totalRequests() const {
        std::lock_guard lock(mutex_);
        std::size_t total = 0;
        for (const auto& [path, count] : requests_) total += count;
        return total;
    }

    // Waits (at most ten seconds) until that many gated requests are being held.
    bool waitForHeld(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Gives false when the time runs out first.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ >= count; });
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
    std::map<std::string, Route> routes_;
    std::map<std::string, std::size_t> requests_;
    // Not lowered when a request is let go.
    std::size_t waiting_ = 0;
    // Stays true once set, so later gated requests pass straight through.
    bool released_ = false;
};
