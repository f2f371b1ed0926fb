#pragma once

#include "Outside/BotDefence/BotDefenceManagerDelegate.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXProtocol.hpp"

#include <memory>
#include <optional>

namespace TesselAppBase {

// The app's layer over the bot-defence client. Every operation asks the client's process-wide
// instance first and does nothing (empty result) when there is none. It keeps no state; it
// logs the client's news with headers and visitor identifier as private values only.
// Made with std::make_shared: the client holds it as its delegate, weakly.
class PerimeterXWrapper final : public PerimeterXProtocol,
                                public BotDefence::BotDefenceManagerDelegate,
                                public std::enable_shared_from_this<PerimeterXWrapper> {
public:
    PerimeterXWrapper() = default;

    // The process's wrapper, made on first use and kept for the process (the client holds its
    // delegate weakly).
    static const std::shared_ptr<PerimeterXWrapper>& shared();

    // Registers as the client's delegate, then starts the client.
    void start(std::string_view appId) override;
    HTTPHeaders additionalHeaders() const override;
    // Passes the answer, the controller and the callbacks on to the client; without a client the
    // failure callback runs at once.
    void handle(const PerimeterXWrapperBlockResponse& blockResponse,
                const std::shared_ptr<UIKit::UIViewController>& viewController, CaptchaCallback captchaSuccess,
                CaptchaCallback captchaFailure, CaptchaCallback captchaClose) override;
    std::optional<PerimeterXWrapperBlockResponse> checkError(const Foundation::AnyDictionary& response) override;

    // Every entry kept: the key's and the value's descriptions become name and value (a text is
    // its own description); when two keys describe alike, the later one's value stays. Absent
    // gives an empty dictionary.
    static HTTPHeaders coerceHttpHeadersType(const std::optional<Foundation::AnyDictionary>& headers);

    // The client's news, written to the log at info level.
    void managerReady(const std::optional<Foundation::AnyDictionary>& httpHeaders) override;
    void newHeaders(const std::optional<Foundation::AnyDictionary>& httpHeaders) override;
};

} // namespace TesselAppBase
