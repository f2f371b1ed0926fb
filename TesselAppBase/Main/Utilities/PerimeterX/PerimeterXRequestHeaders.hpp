#pragma once

#include "Outside/Endpointry/HttpClientProxyDelegate.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The request side of the bot defence, the twin of PerimeterXCaptchaPresenter: the host adds it
// to the API client's middlewares, and every request then carries the client's headers of the
// moment, each replacing a field of the same name. Any thread, as the API client sends.
class PerimeterXRequestHeaders final : public Endpointry::HttpClientProxyDelegate {
public:
    explicit PerimeterXRequestHeaders(std::shared_ptr<PerimeterXProtocol> perimeterX)
        : perimeterX_(std::move(perimeterX)) {}

    void willSend(Endpointry::HttpRequest& request) const override;

private:
    const std::shared_ptr<PerimeterXProtocol> perimeterX_;
};

} // namespace TesselAppBase
