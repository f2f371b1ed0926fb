/*
 * Records sends and lets a test finish them by hand. send() wraps the endpoint, queue and handler
 * in a SentRequest and appends it to the list; the test fetches it with sent() or last() and
 * completes it. fail(), cancel() and the header's succeed() end in finish(), which takes the
 * handler out once and posts it to the callback queue. The fake and each request lock mutexes of
 * their own.
 */
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"

#include "Platform/Foundation/URLSession/URLError.hpp"

namespace Endpointry::Testing {

void FakeTesselAPI::SentRequest::fail(NetworkError error) {
    finish(Base::Result<std::any, NetworkError>::failure(std::move(error)), false);
}

void FakeTesselAPI::SentRequest::cancel() {
    finish(Base::Result<std::any, NetworkError>::failure(NetworkError::urlError(Foundation::URLError::Code::cancelled)),
           true);
}

bool FakeTesselAPI::SentRequest::isCompleted() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

bool FakeTesselAPI::SentRequest::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void FakeTesselAPI::SentRequest::finish(Base::Result<std::any, NetworkError> result, bool byCancel) {
    std::function<void(Base::Result<std::any, NetworkError>)> handler;
    {
        std::lock_guard lock(mutex_);
        // A cancel() after completion still sets the cancelled flag but delivers nothing. The
        // other order is stricter: once cancel() has completed the request, a later fail() or
        // succeed() counts as a second completion.
        if (byCancel) {
            cancelled_ = true;
            if (completed_) return;
        } else {
            if (completed_) {
                Base::preconditionFailure("FakeTesselAPI: a " + std::string(endpoint_.endpointTypeName()) +
                                          " request completed twice");
                return;
            }
        }
        completed_ = true;
        // Released once it has run, like the real client's completion.
        handler = std::move(handler_);
        handler_ = nullptr;
    }
    // Posted after the lock is released, so the handler can call isCompleted() or cancel() on this
    // request without blocking on its mutex; isCompleted() is already true by then.
    callbackQueue_.async([handler = std::move(handler), result = std::move(result)]() mutable {
        handler(std::move(result));
    });
}

std::vector<std::shared_ptr<FakeTesselAPI::SentRequest>> FakeTesselAPI::sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::size_t FakeTesselAPI::sentCount() const {
    std::lock_guard lock(mutex_);
    return sent_.size();
}

std::shared_ptr<FakeTesselAPI::SentRequest> FakeTesselAPI::last() const {
    std::lock_guard lock(mutex_);
    return sent_.empty() ? nullptr : sent_.back();
}

void FakeTesselAPI::setReturnsRequests(bool returnsRequests) {
    std::lock_guard lock(mutex_);
    returnsRequests_ = returnsRequests;
}

std::shared_ptr<Request> FakeTesselAPI::send(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                                             std::function<void(Base::Result<std::any, NetworkError>)> handler) {
    auto request = std::make_shared<SentRequest>(std::move(endpoint), std::move(callbackQueue), std::move(handler));
    std::lock_guard lock(mutex_);
    sent_.push_back(request);
    // The send is recorded before this check, so a test can still complete it through last() when
    // the caller got null.
    if (!returnsRequests_) return nullptr;
    return request;
}

} // namespace Endpointry::Testing
