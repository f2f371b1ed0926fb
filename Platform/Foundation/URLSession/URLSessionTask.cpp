/*
 * Checks a request, starts it on the session's transport and brings one outcome back on the
 * delegate queue. resume runs the request through prepare and wraps the task in an exchange; the
 * transport's answer returns through finish, a cancellation through cancel, and both go on to
 * post, complete and deliver. claimed_, guarded by mutex_, decides which of them wins. While a
 * transfer runs, task and exchange own each other, a cycle that complete breaks. The mutex is not
 * recursive, so it is released before calls to finish, the transport or the queue.
 */
#include "Platform/Foundation/URLSession/URLSessionTask.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/URLSession/URLSessionExchange.hpp"
#include "Platform/Foundation/URLSession/URLSessionTransport.hpp"

#include <cmath>
#include <variant>

namespace Foundation {
namespace {

using Code = URLError::Code;

// Longer than this is no limit (and keeps the worker's clock arithmetic far from overflow).
constexpr double longestTimeout = 1e9;

// Maps NaN, infinities, zero, negatives and anything from 1e9 up to 0, the one value for no limit;
// 60 stays 60.
double limit(double seconds) { return std::isfinite(seconds) && seconds > 0 && seconds < longestTimeout ? seconds : 0; }

// The shorter of two limits, where 0 is none.
double shorter(double a, double b) {
    // Without these tests std::min would let 0 win: a request with no limit and a session limit of
    // 60 must give 60, not 0.
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

std::optional<URLError> invalidField(const HTTPHeaderFields::Field& field, const URL& url) {
    if (!HTTPHeaderFields::isValidName(field.name))
        return URLError(Code::badURL, url, "a header field name is not an HTTP token");
    if (!HTTPHeaderFields::isValidValue(field.value))
        return URLError(Code::badURL, url,
                        "the value of header field \"" + field.name + "\" holds a control character");
    return std::nullopt;
}

// The header fields to send (absent: the request's own, unchanged), or why the request cannot be sent.
std::variant<std::optional<HTTPHeaderFields>, URLError> prepare(const URLRequest& request,
                                                                const URLSessionConfiguration& configuration) {
    if (!request.url) return URLError(Code::unsupportedURL, std::nullopt, "the request has no URL");
    const URL& url = *request.url;
    std::optional<std::string> scheme = url.scheme();
    if (!scheme || !(HTTPHeaderFields::namesEqual(*scheme, "http") || HTTPHeaderFields::namesEqual(*scheme, "https")))
        return URLError(Code::unsupportedURL, url, "only http and https URLs are loaded");
    std::optional<std::string> host = url.host();
    if (!host || host->empty()) return URLError(Code::badURL, url, "the URL has no host");
    if (!HTTPHeaderFields::isValidName(request.httpMethod))
        return URLError(Code::badURL, url, "the method is not an HTTP token");
    for (const auto& field : request.allHTTPHeaderFields)
        if (auto error = invalidField(field, url)) return *std::move(error);

    std::optional<HTTPHeaderFields> merged;
    for (const auto& field : configuration.httpAdditionalHeaders) {
        // Comes before the validity check, so a session field that the request overrides is never
        // a reason to fail.
        if (request.allHTTPHeaderFields.contains(field.name)) continue;
        if (auto error = invalidField(field, url)) return *std::move(error);
        // The request's fields are copied only once there is something to add; otherwise merged
        // stays absent and the exchange uses the request's own.
        if (!merged) merged = request.allHTTPHeaderFields;
        merged->set(field.name, field.value);
    }
    return merged;
}

} // namespace

URLSessionTask::URLSessionTask(std::shared_ptr<URLSession> session, URLRequest request, Kind kind)
    : session_(std::move(session)), request_(std::move(request)), kind_(kind),
      identifier_(session_ ? session_->nextTaskIdentifier() : 0) {
    Base::precondition(session_ != nullptr, "a URLSessionTask needs its session");
}

URLSessionTask::~URLSessionTask() = default;

URLSessionTask::State URLSessionTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool URLSessionTask::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void URLSessionTask::resume() {
    {
        std::lock_guard lock(mutex_);
        // A task cancelled before it was resumed is already canceling or completed, so it is never
        // sent.
        if (state_ != State::suspended) return;
        state_ = State::running;
    }
    const URLSessionConfiguration& configuration = session_->configuration();
    auto prepared = prepare(request_, configuration);
    if (auto* error = std::get_if<URLError>(&prepared)) {
        Outcome outcome;
        outcome.error = Base::makeAnyError(std::move(*error));
        finish(std::move(outcome));
        return;
    }
    auto exchange = std::make_shared<URLSessionExchange>(
        shared_from_this(), std::get<0>(std::move(prepared)),
        shorter(limit(request_.timeoutInterval), limit(configuration.timeoutIntervalForRequest)),
        limit(configuration.timeoutIntervalForResource),
        kind_ == Kind::download ? configuration.maximumDownloadLength : configuration.maximumDataLength);
    std::shared_ptr<URLSessionTransport> transport = session_->transport();
    {
        std::lock_guard lock(mutex_);
        // A cancel that came before this point found exchange_ null and told no transport, so the
        // start must be dropped here. One that comes later finds both pointers and calls the
        // transport's cancel, possibly before start below.
        if (claimed_) return;  // cancelled meanwhile
        exchange_ = exchange;
        transport_ = transport;
    }
    transport->start(exchange);
}

void URLSessionTask::cancel() {
    std::shared_ptr<URLSessionExchange> exchange;
    std::shared_ptr<URLSessionTransport> transport;
    {
        std::lock_guard lock(mutex_);
        if (claimed_) return;
        claimed_ = true;
        cancelled_ = true;
        state_ = State::canceling;
        exchange = exchange_;
        transport = transport_;
    }
    Outcome outcome;
    outcome.error = Base::makeAnyError(URLError(URLError::Code::cancelled, request_.url));
    // The outcome is queued without waiting for the transport to stop; with the claim taken above,
    // a late answer loses in finish.
    post(std::move(outcome));
    if (exchange) transport->cancel(exchange);
}

// state_ is left alone: a resumed task still reads as running until complete runs on the queue,
// although a cancel in between already does nothing.
bool URLSessionTask::finish(Outcome outcome) {
    {
        std::lock_guard lock(mutex_);
        if (claimed_) return false;
        claimed_ = true;
    }
    post(std::move(outcome));
    return true;
}

void URLSessionTask::post(Outcome outcome) {
    session_->delegateQueue().async(
        [self = shared_from_this(), outcome = std::move(outcome)]() mutable { self->complete(std::move(outcome)); });
}

void URLSessionTask::complete(Outcome outcome) {
    std::shared_ptr<URLSessionExchange> exchange;
    std::shared_ptr<URLSessionTransport> transport;
    {
        std::lock_guard lock(mutex_);
        state_ = State::completed;
        // Moved into locals to end the ownership cycle; they are released when the function
        // returns, after the handler has run and outside the lock.
        exchange = std::move(exchange_);
        transport = std::move(transport_);
    }
    deliver(std::move(outcome));
}

} // namespace Foundation
