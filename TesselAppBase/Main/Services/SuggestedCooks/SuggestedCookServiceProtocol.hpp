#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/SuggestedCooksResponse.hpp"
#include "Platform/Base/Result.hpp"

#include <functional>
#include <memory>

namespace TesselAppBase {

// The cooks the server suggests.
class SuggestedCookServiceProtocol {
public:
    using Completion = std::function<void(Base::Result<Entityset::SuggestedCooksResponse, Endpointry::NetworkError>)>;

    virtual ~SuggestedCookServiceProtocol() = default;

    // Returns the request in flight (null when the client sent nothing).
    virtual std::shared_ptr<Endpointry::Request> fetchSuggestedCooks(Completion completion) = 0;

protected:
    SuggestedCookServiceProtocol() = default;
    SuggestedCookServiceProtocol(const SuggestedCookServiceProtocol&) = delete;
    SuggestedCookServiceProtocol& operator=(const SuggestedCookServiceProtocol&) = delete;
};

} // namespace TesselAppBase
