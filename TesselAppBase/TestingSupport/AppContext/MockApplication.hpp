#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TesselAppBase {

// An in-memory application for tests; it records no calls. Setting applicationState to active
// from another state posts UIKit::UIApplication::didBecomeActiveNotification() on the default
// centre (no sender, no user info) after the value is stored.
//
// openLink here only stores its text: a caller holding the double as ApplicationProtocol reaches
// the protocol's shared openLink instead, which asks canOpenURL and opens through open().
class MockApplication final : public ApplicationProtocol {
public:
    struct OpenURLWithOptions {
        Foundation::URL url;
        UIKit::UIApplicationOpenExternalURLOptions options;
    };

    MockApplication();
    ~MockApplication() override;

    bool isNetworkActivityIndicatorVisible() const override { return isNetworkActivityIndicatorVisible_; }
    void setNetworkActivityIndicatorVisible(bool visible) override { isNetworkActivityIndicatorVisible_ = visible; }

    std::vector<std::shared_ptr<UIKit::UIWindow>> windows() const override { return windows_; }
    void setWindows(std::vector<std::shared_ptr<UIKit::UIWindow>> windows) { windows_ = std::move(windows); }

    UIKit::UIApplicationState applicationState() const override { return applicationState_; }
    void setApplicationState(UIKit::UIApplicationState state);

    int64_t applicationIconBadgeNumber() const override { return applicationIconBadgeNumber_; }
    void setApplicationIconBadgeNumber(int64_t number) override { applicationIconBadgeNumber_ = number; }

    // Always false; nothing is kept.
    bool sendAction(const UIKit::Selector& action, UIKit::UIResponder* target, UIKit::UIResponder* sender,
                    const UIKit::UIEvent* event) override;

    // The canOpenURL property, whatever the URL (false until set).
    bool canOpenURL(const Foundation::URL& url) const override;
    bool canOpenURL() const { return canOpenURL_; }
    void setCanOpenURL(bool canOpen) { canOpenURL_ = canOpen; }

    // Keeps the URL and options, replacing an earlier pair; the completion is neither called nor
    // kept.
    using ApplicationProtocol::open;
    void open(const Foundation::URL& url, const UIKit::UIApplicationOpenExternalURLOptions& options,
              OpenCompletion completionHandler) override;
    const std::optional<OpenURLWithOptions>& openUrlWithOptions() const { return openUrlWithOptions_; }

    // The double's own: stores the text, replacing an earlier one, and does nothing else.
    void openLink(std::string_view link) { openLinkString_ = std::string(link); }
    const std::optional<std::string>& openLinkString() const { return openLinkString_; }

    UIKit::UIContentSizeCategory preferredContentSizeCategory() const override { return preferredContentSizeCategoryResult_; }
    UIKit::UIContentSizeCategory preferredContentSizeCategoryResult() const { return preferredContentSizeCategoryResult_; }
    void setPreferredContentSizeCategoryResult(UIKit::UIContentSizeCategory category) {
        preferredContentSizeCategoryResult_ = category;
    }

private:
    std::vector<std::shared_ptr<UIKit::UIWindow>> windows_;
    UIKit::UIApplicationState applicationState_ = UIKit::UIApplicationState::active;
    int64_t applicationIconBadgeNumber_ = 0;
    bool isNetworkActivityIndicatorVisible_ = false;
    std::optional<OpenURLWithOptions> openUrlWithOptions_;
    bool canOpenURL_ = false;
    std::optional<std::string> openLinkString_;
    UIKit::UIContentSizeCategory preferredContentSizeCategoryResult_ = UIKit::UIContentSizeCategory::large;
};

} // namespace TesselAppBase
