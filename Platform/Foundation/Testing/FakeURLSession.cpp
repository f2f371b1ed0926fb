/*
 * Swaps a recording transport into a session and puts the former one back on destruction. A
 * resumed task reaches the transport's start, which stores the exchange and then calls the
 * responder if one is set; otherwise the exchange waits for the test to answer it. The query
 * methods work on copies taken under the transport's lock.
 */
#include "Platform/Foundation/Testing/FakeURLSession.hpp"

#include "Platform/Foundation/URLSession/URLSessionTransport.hpp"

#include <mutex>

namespace Foundation::Testing {

class FakeURLSession::Transport final : public URLSessionTransport {
public:
    void start(const std::shared_ptr<URLSessionExchange>& exchange) override {
        Responder responder;
        {
            std::lock_guard lock(mutex_);
            exchanges_.push_back(exchange);
            responder = responder_;
        }
        // Called on a copy and outside the lock, so a responder may itself call exchanges() or
        // setResponder() without deadlock.
        if (responder) responder(exchange);
    }

    // The exchange knows it was cancelled; later answers to it are refused by the session.
    void cancel(const std::shared_ptr<URLSessionExchange>&) override {}

    void setResponder(Responder responder) {
        std::lock_guard lock(mutex_);
        responder_ = std::move(responder);
    }

    std::vector<std::shared_ptr<URLSessionExchange>> exchanges() const {
        std::lock_guard lock(mutex_);
        return exchanges_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<URLSessionExchange>> exchanges_;
    Responder responder_;
};

FakeURLSession::FakeURLSession(std::shared_ptr<URLSession> session)
    : session_(std::move(session)), transport_(std::make_shared<Transport>()),
      previous_(session_->replaceTransport(transport_)) {}

FakeURLSession::~FakeURLSession() {
    // The former transport returns first, so a task resumed in reaction to the failures below does
    // not reach the fake. The loop runs over a copy, with no lock held while an exchange fails.
    session_->replaceTransport(previous_);
    for (const auto& exchange : transport_->exchanges())
        exchange->fail(URLError(URLError::Code::cancelled, exchange->url(), "the fake session ended"));
}

void FakeURLSession::setResponder(Responder responder) { transport_->setResponder(std::move(responder)); }

std::vector<std::shared_ptr<URLSessionExchange>> FakeURLSession::exchanges() const { return transport_->exchanges(); }

std::size_t FakeURLSession::count() const { return transport_->exchanges().size(); }

std::shared_ptr<URLSessionExchange> FakeURLSession::last() const {
    auto all = transport_->exchanges();
    return all.empty() ? nullptr : all.back();
}

} // namespace Foundation::Testing
