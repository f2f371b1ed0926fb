#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

#include <concepts>
#include <type_traits>

namespace Entityset {
struct Empty;
}

namespace Endpointry {

// An endpoint value: a plain, comparable struct that knows its request and the model its answer
// decodes into. Entityset::Empty as the response means the body is not read.
template <class E>
concept Endpoint = std::copy_constructible<E> && std::equality_comparable<E> && requires(const E& endpoint) {
    typename E::Response;
    { endpoint.request() } -> std::same_as<HttpRequest>;
} && std::copy_constructible<typename E::Response> &&
    (std::same_as<typename E::Response, Entityset::Empty> || Foundation::Decodable<typename E::Response>);

} // namespace Endpointry
