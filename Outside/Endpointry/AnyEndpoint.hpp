#pragma once

#include "Outside/Endpointry/Endpoint.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include <any>
#include <concepts>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Endpointry {

// An endpoint value with its type erased: its request, its response decoder, and the value itself
// for fakes to inspect (`as<Endpoints::Me::User::GET>()`). A copyable value.
class AnyEndpoint {
public:
    // Never a copy constructor: checking Endpoint<AnyEndpoint> would ask for this very constructor.
    template <class E>
        requires(!std::same_as<E, AnyEndpoint> && Endpoint<E>)
    explicit AnyEndpoint(E endpoint)
        : value_(std::move(endpoint)), operations_(&operationsFor<E>) {}

    // Builds the endpoint's request; throws what its body encoding throws.
    HttpRequest request() const { return operations_->request(value_); }

    // The endpoint as its own type, or null when it is of another.
    template <class E>
    const E* as() const {
        return std::any_cast<E>(&value_);
    }
    template <class E>
    bool is() const {
        return as<E>() != nullptr;
    }

    std::type_index endpointType() const { return value_.type(); }
    std::string_view endpointTypeName() const { return operations_->endpointTypeName; }
    std::type_index responseType() const { return *operations_->responseType; }
    std::string_view responseTypeName() const { return operations_->responseTypeName; }
    // False for endpoints whose answer carries nothing (Entityset::Empty).
    bool readsBody() const { return operations_->readsBody; }

    // The answer's model, decoded from the body; throws Foundation::DecodingError.
    std::any decodeResponse(const Foundation::Data& body) const { return operations_->decode(body); }

    friend bool operator==(const AnyEndpoint& left, const AnyEndpoint& right) {
        return left.value_.type() == right.value_.type() && left.operations_->equal(left.value_, right.value_);
    }

private:
    struct Operations {
        HttpRequest (*request)(const std::any&);
        std::any (*decode)(const Foundation::Data&);
        bool (*equal)(const std::any&, const std::any&);
        const std::type_info* responseType;
        std::string_view endpointTypeName;
        std::string_view responseTypeName;
        bool readsBody;
    };

    template <class E>
    static constexpr Operations operationsFor{
        [](const std::any& value) { return std::any_cast<const E&>(value).request(); },
        [](const Foundation::Data& body) -> std::any {
            using Response = typename E::Response;
            if constexpr (std::is_same_v<Response, Entityset::Empty>) {
                (void)body;
                return Entityset::Empty{};
            } else {
                return Foundation::JSONDecoder().decode<Response>(body);
            }
        },
        [](const std::any& left, const std::any& right) {
            return std::any_cast<const E&>(left) == std::any_cast<const E&>(right);
        },
        &typeid(typename E::Response),
        Base::typeName<E>(),
        Base::typeName<typename E::Response>(),
        !std::is_same_v<typename E::Response, Entityset::Empty>,
    };

    std::any value_;
    const Operations* operations_;
};

} // namespace Endpointry
