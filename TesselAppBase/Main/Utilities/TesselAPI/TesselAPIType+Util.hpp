#pragma once

#include "Outside/Endpointry/Endpoint.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace TesselAppBase {

// The model a mapper makes from an endpoint's response.
template <Endpointry::Endpoint E, class Mapper>
using MappedModel = std::remove_cvref_t<std::invoke_result_t<Mapper&, const typename E::Response&>>;

namespace detail {

// One completion of the client: the failure as it came, or the mapped model, or the mapper's throw.
// The handler is called outside the try, so that its own throws are not taken for the mapper's.
template <class Response, class Mapper, class Model>
void deliver(Base::Result<Response, Endpointry::NetworkError> result, Mapper& mapper,
             const std::function<void(Base::Result<Model, Endpointry::NetworkError>)>& handler) {
    using Mapped = Base::Result<Model, Endpointry::NetworkError>;
    if (result.isFailure()) {
        handler(Mapped::failure(std::move(result).failureValue()));
        return;
    }
    std::optional<Model> model;
    Base::AnyError thrown;
    try {
        model.emplace(std::invoke(mapper, std::as_const(result.successValue())));
    } catch (const Base::Error& error) {
        thrown = Base::makeAnyError(error);
    }
    if (thrown) {
        handler(Mapped::failure(Endpointry::NetworkError::underlying(std::move(thrown))));
        return;
    }
    handler(Mapped::success(std::move(*model)));
}

} // namespace detail

// Sends the endpoint through the client and hands the handler the mapped model. An API failure
// reaches the handler unchanged and the mapper is not called; a mapper's throw arrives as
// NetworkError::underlying with the thrown error, its type kept. The mapper and then the
// handler run inside the client's completion, on the callback queue, with no further dispatch.
// Returns the client's request handle as it is (null when the client sent nothing). Errors that
// do not derive from Base::Error are faults, not mapping failures, and are not caught.
//
// Pass an overloaded toEntity wrapped in a lambda:
//   sendRequest(api, endpoint, [](const ContestDTO& dto) { return ContestMapper::toEntity(dto); }, handler);
template <Endpointry::Endpoint E, class Mapper>
    requires std::invocable<Mapper&, const typename E::Response&> && std::copy_constructible<Mapper>
std::shared_ptr<Endpointry::Request>
sendRequest(Endpointry::TesselAPIType& api, const E& endpoint, Dispatch::DispatchQueue callbackQueue, Mapper mapper,
            std::function<void(Base::Result<MappedModel<E, Mapper>, Endpointry::NetworkError>)> handler) {
    using Response = typename E::Response;
    return api.sendRequest(endpoint, std::move(callbackQueue),
                           [mapper = std::move(mapper), handler = std::move(handler)](
                               Base::Result<Response, Endpointry::NetworkError> result) mutable {
                               detail::deliver(std::move(result), mapper, handler);
                           });
}

// The same, delivered on the main queue (read at the call).
template <Endpointry::Endpoint E, class Mapper>
    requires std::invocable<Mapper&, const typename E::Response&> && std::copy_constructible<Mapper>
std::shared_ptr<Endpointry::Request>
sendRequest(Endpointry::TesselAPIType& api, const E& endpoint, Mapper mapper,
            std::function<void(Base::Result<MappedModel<E, Mapper>, Endpointry::NetworkError>)> handler) {
    return sendRequest(api, endpoint, Dispatch::DispatchQueue::main(), std::move(mapper), std::move(handler));
}

} // namespace TesselAppBase
