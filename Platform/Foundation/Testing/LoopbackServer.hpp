#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Foundation::Testing {

// An HTTP server on 127.0.0.1 for tests, running on a thread of its own from construction until
// stop() or destruction. It records every request as it arrives (its body once read), answers
// fixed replies set by path at any time, and holds back the handlers that call gate() until
// release(). One request per connection, so that an idle client never holds up stop().
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        httplib::Headers headers;
        httplib::Params params;
        std::string body;

        // The header's value; "<absent>" when the request had none.
        std::string header(const std::string& name) const;
    };

    // A fixed answer to any method on exactly that path; a gated one waits for release().
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        bool gated = false;
    };

    LoopbackServer();
    // `prepare` sets up what must be in place before the server's thread starts (routes the
    // thread reads unlocked, a mount point). Port 0 takes a free one; a port that cannot be
    // bound leaves the server not listening.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& prepare, int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Handlers by method and path pattern, tried after the fixed replies; add them before the
    // requests they answer are sent.
    httplib::Server& routes() { return server_; }
    void serve(const std::string& path, Reply reply);

    bool isListening() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>", kept after stop() (a closed port for tests that need one).
    std::string origin() const;
    std::string url(std::string_view path) const;
    // Releases the gate, stops listening and waits for the handlers; idempotent.
    void stop();

    std::vector<Received> received() const;
    std::size_t receivedCount() const;
    // The paths of the requests in the order they came.
    std::vector<std::string> paths() const;
    std::size_t requests(std::string_view path) const;

    // Called by a handler: holds it until release() or stop().
    void gate();
    // Waits until `count` handlers have reached the gate.
    bool waitForGated(std::size_t count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void release();

private:
    void start(int port);

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    // Requests whose body is still to be read, by the index of their record.
    std::map<const httplib::Request*, std::size_t> reading_;
    std::map<std::string, Reply, std::less<>> replies_;
    std::size_t gated_ = 0;
    bool released_ = false;
};

} // namespace Foundation::Testing
