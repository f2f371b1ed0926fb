#pragma once

#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/Endpoint.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Endpointry {

// The API client. Every send calls its handler exactly once, on the callback queue (the main
// queue unless another is given), with the endpoint's decoded response or a NetworkError, and
// returns the request in flight, or null when nothing was sent. Dropping the returned handle does
// not cancel the request; Request::cancel() does. Thread-safe: send from any thread.
class TesselAPIType {
public:
    template <Endpoint E>
    using Handler = std::function<void(Base::Result<typename E::Response, NetworkError>)>;

    virtual ~TesselAPIType() = default;

    // The callback queue is the main queue, read at each call.
    template <Endpoint E>
    std::shared_ptr<Request> sendRequest(const E& endpoint, Handler<E> handler) {
        return sendRequest(endpoint, Dispatch::DispatchQueue::main(), std::move(handler));
    }

    template <Endpoint E>
    std::shared_ptr<Request> sendRequest(const E& endpoint, Dispatch::DispatchQueue callbackQueue, Handler<E> handler) {
        return send(AnyEndpoint(endpoint), std::move(callbackQueue),
                    [handler = std::move(handler)](Base::Result<std::any, NetworkError> result) {
                        using Response = typename E::Response;
                        using Typed = Base::Result<Response, NetworkError>;
                        if (result.isFailure()) return handler(Typed::failure(std::move(result).failureValue()));
                        auto* response = std::any_cast<Response>(&result.successValue());
                        if (!response) wrongResponseType(Base::typeName<E>(), Base::typeName<Response>());
                        handler(Typed::success(std::move(*response)));
                    });
    }

protected:
    TesselAPIType() = default;
    TesselAPIType(const TesselAPIType&) = delete;
    TesselAPIType& operator=(const TesselAPIType&) = delete;

    // The one send for every endpoint. The handler takes the response as the endpoint's Response
    // type in a std::any; it must be called exactly once, on the callback queue.
    virtual std::shared_ptr<Request> send(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                                          std::function<void(Base::Result<std::any, NetworkError>)> handler) = 0;

private:
    [[noreturn]] static void wrongResponseType(std::string_view endpoint, std::string_view response) {
        Base::fatalError(std::string("A response for ") + std::string(endpoint) + " was not a " +
                         std::string(response));
    }
};

} // namespace Endpointry
