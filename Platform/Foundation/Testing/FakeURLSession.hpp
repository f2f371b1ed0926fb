#pragma once

#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/URLSession/URLSessionExchange.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Foundation::Testing {

// While alive, the tasks resumed on a session (the shared one by default) reach this fake instead
// of the network. Each request becomes an exchange that is recorded and that the test answers
// (respond, respondWithFile, fail), now or later, from any thread; everything else (the checks of
// resume(), one completion on the delegate queue, cancel(), download files) is the session's own.
// On destruction the previous transport comes back and exchanges still unanswered fail with
// URLError cancelled.
class FakeURLSession {
public:
    // Called with each new exchange on the thread that resumed its task; it may answer at once.
    using Responder = std::function<void(const std::shared_ptr<URLSessionExchange>& exchange)>;

    explicit FakeURLSession(std::shared_ptr<URLSession> session = URLSession::shared());
    ~FakeURLSession();
    FakeURLSession(const FakeURLSession&) = delete;
    FakeURLSession& operator=(const FakeURLSession&) = delete;

    void setResponder(Responder responder);

    // Every exchange so far, in the order the tasks were resumed.
    std::vector<std::shared_ptr<URLSessionExchange>> exchanges() const;
    std::size_t count() const;
    // The latest exchange; null before the first.
    std::shared_ptr<URLSessionExchange> last() const;

private:
    class Transport;

    std::shared_ptr<URLSession> session_;
    std::shared_ptr<Transport> transport_;
    std::shared_ptr<URLSessionTransport> previous_;
};

} // namespace Foundation::Testing
