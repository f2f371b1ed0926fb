/*
 * Runs an HTTP server on its own thread and lets a test script its answers and inspect its
 * requests. A request is recorded before routing, then answered from the fixed replies or passed
 * on to the registered routes, and its body is added to the record afterwards. One mutex guards
 * the records, replies and gate state, and one condition variable serves both the handlers held at
 * the gate and the test waiting for them.
 */
#include "Platform/Foundation/Testing/LoopbackServer.hpp"

#include <utility>

namespace Foundation::Testing {

std::string LoopbackServer::Received::header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string("<absent>") : found->second;
}

LoopbackServer::LoopbackServer() : LoopbackServer([](httplib::Server&) {}) {}

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& prepare, int port) {
    // Runs before the handlers below are set and before the thread exists, so it can change the
    // server without locking.
    prepare(server_);
    server_.set_keep_alive_max_count(1);
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::unique_lock lock(mutex_);
            // An index rather than a pointer, because received_ may move its elements as other
            // requests arrive.
            reading_[&request] = received_.size();
            received_.push_back({request.method, request.path, request.headers, request.params, {}});
            auto found = replies_.find(request.path);
            if (found == replies_.end()) return httplib::Server::HandlerResponse::Unhandled;
            // Copied so that the lock can be dropped: gate() takes the same mutex, and a later
            // serve() may replace the stored reply.
            reply = found->second;
        }
        if (reply.gated) gate();
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        return httplib::Server::HandlerResponse::Handled;
    });
    // After routing, when the body has been read.
    server_.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard lock(mutex_);
        auto found = reading_.find(&request);
        if (found == reading_.end()) return;
        received_[found->second].body = request.body;
        reading_.erase(found);
    });
    start(port);
}

void LoopbackServer::start(int port) {
    if (port == 0) {
        port_ = server_.bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    // With no bound port there is no thread, and stop() then has nothing to join.
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() before the loop runs would be missed.
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::stop() {
    // Held handlers must be let go first, or joining the thread would wait for them without end.
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LoopbackServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::url(std::string_view path) const { return origin() + std::string(path); }

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t LoopbackServer::receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::vector<std::string> LoopbackServer::paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    paths.reserve(received_.size());
    for (const Received& request : received_) paths.push_back(request.path);
    return paths;
}

std::size_t LoopbackServer::requests(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Received& request : received_) count += request.path == path ? 1 : 0;
    return count;
}

void LoopbackServer::gate() {
    std::unique_lock lock(mutex_);
    // Counts arrivals and is not lowered on leaving, so waitForGated() still succeeds after the
    // handlers have gone on. Once released_ is set it stays set, and later calls pass straight
    // through.
    ++gated_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_; });
}

bool LoopbackServer::waitForGated(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // False when the time runs out with fewer arrivals than asked for.
    return changed_.wait_for(lock, timeout, [&] { return gated_ >= count; });
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

} // namespace Foundation::Testing
