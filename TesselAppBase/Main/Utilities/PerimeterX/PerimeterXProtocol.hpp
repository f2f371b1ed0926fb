#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapperBlockResponse.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

// The bot-defence client as the app uses it: starting it, the headers every API request carries,
// the block check of a decoded answer and the captcha.
class PerimeterXProtocol {
public:
    using HTTPHeaders = std::unordered_map<Endpointry::HttpRequest::HeaderName, std::string>;
    using CaptchaCallback = std::function<void()>;

    virtual ~PerimeterXProtocol() = default;

    virtual void start(std::string_view appId) = 0;
    // Read anew at each call; any thread.
    virtual HTTPHeaders additionalHeaders() const = 0;
    // Shows the captcha for the answer over the controller. Exactly one of the callbacks runs,
    // once, when the captcha ends: solved, failed, or closed by the person. An empty callback is
    // skipped. Main thread; the callbacks run on whatever thread the client reports from.
    virtual void handle(const PerimeterXWrapperBlockResponse& blockResponse,
                        const std::shared_ptr<UIKit::UIViewController>& viewController,
                        CaptchaCallback captchaSuccess, CaptchaCallback captchaFailure,
                        CaptchaCallback captchaClose) = 0;
    // The client's reading of a decoded JSON object; absent when it is no answer of the
    // bot-defence layer. Any thread.
    virtual std::optional<PerimeterXWrapperBlockResponse> checkError(const Foundation::AnyDictionary& response) = 0;

protected:
    PerimeterXProtocol() = default;
    PerimeterXProtocol(const PerimeterXProtocol&) = default;
    PerimeterXProtocol& operator=(const PerimeterXProtocol&) = default;
};

} // namespace TesselAppBase
