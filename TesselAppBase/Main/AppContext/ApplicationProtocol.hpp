#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/Application/UIApplicationOpenExternalURLOptionsKey.hpp"
#include "Platform/UIKit/Application/UIApplicationState.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "TesselAppBase/Main/AppContext/NetworkActivityIndicatorDisplayable.hpp"
#include "TesselAppBase/Main/AppContext/PreferredContentSizeCategoryProviding.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace UIKit {
class UIEvent;
class UIResponder;
class UIWindow;
} // namespace UIKit

namespace TesselAppBase {

// The application object as this library sees it; UIApplicationAdapter is the platform's, test
// doubles replace it. The accessibility service takes it for the text size.
//
// open(url, completion) and openLink are shared by every conformer and not virtual: a caller
// holding the interface always reaches these, whatever a conformer declares under the same names.
class ApplicationProtocol : public NetworkActivityIndicatorDisplayable, public PreferredContentSizeCategoryProviding {
public:
    using OpenCompletion = std::function<void(bool success)>;

    virtual std::vector<std::shared_ptr<UIKit::UIWindow>> windows() const = 0;
    virtual UIKit::UIApplicationState applicationState() const = 0;
    virtual int64_t applicationIconBadgeNumber() const = 0;
    virtual void setApplicationIconBadgeNumber(int64_t number) = 0;
    // Whether a receiver performed the action; with no target it goes to the first responder.
    virtual bool sendAction(const UIKit::Selector& action, UIKit::UIResponder* target, UIKit::UIResponder* sender,
                            const UIKit::UIEvent* event) = 0;
    virtual bool canOpenURL(const Foundation::URL& url) const = 0;
    virtual void open(const Foundation::URL& url, const UIKit::UIApplicationOpenExternalURLOptions& options,
                      OpenCompletion completionHandler) = 0;
    // preferredContentSizeCategory() comes from PreferredContentSizeCategoryProviding.

    // open with empty options.
    void open(const Foundation::URL& url, OpenCompletion completionHandler);
    // The text as an http URL (makeURL); opened, without a completion, only when canOpenURL says
    // so. Nothing happens for a text that makes no URL.
    void openLink(std::string_view link);

protected:
    ApplicationProtocol() = default;
    ApplicationProtocol(const ApplicationProtocol&) = default;
    ApplicationProtocol& operator=(const ApplicationProtocol&) = default;
};

} // namespace TesselAppBase
