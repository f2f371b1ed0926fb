#pragma once

#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace Endpointry::Testing {

// A TesselAPIType for tests: every send is recorded, in order, and waits until the test completes
// it with a success value or a NetworkError. It keeps the real client's contract: the handler runs
// once, posted to the send's callback queue (tests drain the main queue), and a cancel() before
// completion delivers the cancelled URL error. Completing a request twice, or with a value of
// another type than the endpoint's response, is a precondition failure.
class FakeTesselAPI final : public TesselAPIType {
public:
    class SentRequest final : public Request {
    public:
        SentRequest(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                    std::function<void(Base::Result<std::any, NetworkError>)> handler)
            : endpoint_(std::move(endpoint)), callbackQueue_(std::move(callbackQueue)), handler_(std::move(handler)) {}

        const AnyEndpoint& endpoint() const { return endpoint_; }
        // The endpoint as its own type; null when it is of another.
        template <class E>
        const E* endpointAs() const {
            return endpoint_.as<E>();
        }
        const Dispatch::DispatchQueue& callbackQueue() const { return callbackQueue_; }

        // Value must be the endpoint's response type.
        template <class Value>
        void succeed(Value value) {
            if (std::type_index(typeid(Value)) != endpoint_.responseType()) {
                Base::preconditionFailure("FakeTesselAPI: a " + std::string(endpoint_.endpointTypeName()) +
                                          " completes with a " + std::string(endpoint_.responseTypeName()));
                return;
            }
            finish(Base::Result<std::any, NetworkError>::success(std::any(std::move(value))), false);
        }
        void fail(NetworkError error);

        // Like the real client: completes with urlError(cancelled) unless already completed.
        void cancel() override;

        bool isCompleted() const;
        bool isCancelled() const;

    private:
        void finish(Base::Result<std::any, NetworkError> result, bool byCancel);

        const AnyEndpoint endpoint_;
        const Dispatch::DispatchQueue callbackQueue_;
        mutable std::mutex mutex_;
        std::function<void(Base::Result<std::any, NetworkError>)> handler_;
        bool completed_ = false;
        bool cancelled_ = false;
    };

    FakeTesselAPI() = default;

    // Every send so far, in order.
    std::vector<std::shared_ptr<SentRequest>> sent() const;
    std::size_t sentCount() const;
    // The latest send; null before the first.
    std::shared_ptr<SentRequest> last() const;
    // The endpoints of type E sent so far, in order.
    template <class E>
    std::vector<E> sentEndpoints() const {
        std::vector<E> endpoints;
        for (const auto& request : sent())
            if (const E* endpoint = request->endpointAs<E>()) endpoints.push_back(*endpoint);
        return endpoints;
    }

    // When false, send still records the request but returns null, as a client that sent nothing.
    void setReturnsRequests(bool returnsRequests);

protected:
    std::shared_ptr<Request> send(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                                  std::function<void(Base::Result<std::any, NetworkError>)> handler) override;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SentRequest>> sent_;
    bool returnsRequests_ = true;
};

} // namespace Endpointry::Testing
