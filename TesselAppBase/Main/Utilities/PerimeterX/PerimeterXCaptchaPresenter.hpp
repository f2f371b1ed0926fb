#pragma once

#include "Outside/Endpointry/HttpResponse.hpp"
#include "Outside/Endpointry/HttpResponseHandler.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXProtocol.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapperBlockResponse.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace TesselAppBase {

class ApplicationProtocol;
class ProgressManagerProtocol;

// Sits in the API client's response path: a response the bot-defence layer blocked (status 403
// with a JSON object the client recognises) brings up the client's captcha, over the top
// presented screen of the application's first window, and reaches its completion, unchanged,
// once the captcha has ended; every other response is handed straight back. At most one
// captcha at a time: while one is up, further blocked responses are handed back on the main
// queue. Made with std::make_shared; the host sets it as the API client's response handler.
class PerimeterXCaptchaPresenter final : public Endpointry::HttpResponseHandler,
                                         public std::enable_shared_from_this<PerimeterXCaptchaPresenter> {
public:
    using CompletionHandler = Endpointry::HttpResponseHandler::Completion;

    PerimeterXCaptchaPresenter(std::shared_ptr<PerimeterXProtocol> perimeterX,
                               std::shared_ptr<ApplicationProtocol> application,
                               std::shared_ptr<ProgressManagerProtocol> progressManager);

    // Any thread. The completion receives the very result that came in, exactly once: at once
    // on this thread unless the response is a recognised block, then later, on the main queue,
    // or from the client's report when the captcha is solved (its thread). A captcha that is
    // failed or closed hands the result back on the main queue. When the presenter is released
    // before the main queue gets to a recognised block, the result is handed back there with no
    // captcha.
    void handleResponse(Endpointry::HttpResponseResult response, CompletionHandler completionHandler) override;

private:
    struct PendingResponse;

    std::optional<PerimeterXWrapperBlockResponse> parseResponseBody(const Foundation::Data& body) const;
    void presentCaptcha(const std::shared_ptr<PendingResponse>& pending, const PerimeterXWrapperBlockResponse& blockResponse);

    const std::shared_ptr<PerimeterXProtocol> perimeterX_;
    const std::shared_ptr<ApplicationProtocol> application_;
    const std::shared_ptr<ProgressManagerProtocol> progressManager_;
    // Set on the main queue; cleared there, or by the client's success report on its thread.
    std::atomic<bool> isCaptchaBeingDisplayed_{false};
};

} // namespace TesselAppBase
