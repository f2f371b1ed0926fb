#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLResponse.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace Foundation {

class URLSession;
class URLSessionExchange;
class URLSessionTransport;

// One load made by a session. It starts suspended; resume() sends the request, cancel() ends the
// task. Once resumed or cancelled, its completion handler runs exactly once, on the session's
// delegate queue: with the outcome, or with URLError cancelled (-999) when cancel() came first.
// A running task keeps itself (and its session) alive until its handler has run. Thread-safe.
class URLSessionTask : public std::enable_shared_from_this<URLSessionTask> {
public:
    enum class State { running, suspended, canceling, completed };
    enum class Kind { data, download };

    virtual ~URLSessionTask();
    URLSessionTask(const URLSessionTask&) = delete;
    URLSessionTask& operator=(const URLSessionTask&) = delete;

    // Unique within the session.
    std::uint64_t taskIdentifier() const { return identifier_; }
    const URLRequest& originalRequest() const { return request_; }
    Kind kind() const { return kind_; }
    State state() const;

    // Starts a suspended task; does nothing otherwise. A request the session cannot send (no URL,
    // a scheme other than http or https, no host, a method or header field that is not valid HTTP,
    // such as a value holding a line break) completes with unsupportedURL or badURL, and nothing
    // is sent.
    void resume();
    // Ends the task: unless it has already completed, its handler runs with URLError cancelled and
    // whatever was transferred is dropped. Cancelling again, or after completion, does nothing.
    void cancel();

protected:
    struct Outcome {
        std::shared_ptr<const URLResponse> response;
        Data body;                                  // data tasks
        std::optional<std::filesystem::path> file;  // download tasks
        Base::AnyError error;                       // set on failure, with nothing else
    };

    URLSessionTask(std::shared_ptr<URLSession> session, URLRequest request, Kind kind);

    // Hands the outcome to the completion handler; runs once, on the delegate queue.
    virtual void deliver(Outcome outcome) = 0;

private:
    friend class URLSessionExchange;

    // Claims the task's one completion for the outcome and sends it to the delegate queue; false
    // (and nothing sent) when the task has already been answered or cancelled.
    bool finish(Outcome outcome);
    void post(Outcome outcome);
    void complete(Outcome outcome);
    bool isCancelled() const;

    const std::shared_ptr<URLSession> session_;
    const URLRequest request_;
    const Kind kind_;
    const std::uint64_t identifier_;

    mutable std::mutex mutex_;
    State state_ = State::suspended;
    bool claimed_ = false;
    bool cancelled_ = false;
    std::shared_ptr<URLSessionExchange> exchange_;
    std::shared_ptr<URLSessionTransport> transport_;
};

} // namespace Foundation
