/*
 * Lets code written against ApplicationProtocol work with the platform's application object, held
 * here through a shared pointer. The application keeps the state, such as the badge number and the
 * windows, so two adapters over the same application report the same values. Callers either wrap
 * an application of their own or take the one shared adapter.
 */
#pragma once

#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"

#include <memory>

namespace UIKit {
class UIApplication;
}

namespace TesselAppBase {

// The platform's application object behind ApplicationProtocol: every requirement is the
// UIKit::UIApplication member of the same name, unchanged.
class UIApplicationAdapter final : public ApplicationProtocol {
public:
    explicit UIApplicationAdapter(std::shared_ptr<UIKit::UIApplication> application);

    // Over UIKit::UIApplication::shared(), made on first use.
    static const std::shared_ptr<UIApplicationAdapter>& shared();

    const std::shared_ptr<UIKit::UIApplication>& application() const { return application_; }

    bool isNetworkActivityIndicatorVisible() const override;
    void setNetworkActivityIndicatorVisible(bool visible) override;
    std::vector<std::shared_ptr<UIKit::UIWindow>> windows() const override;
    UIKit::UIApplicationState applicationState() const override;
    int64_t applicationIconBadgeNumber() const override;
    void setApplicationIconBadgeNumber(int64_t number) override;
    bool sendAction(const UIKit::Selector& action, UIKit::UIResponder* target, UIKit::UIResponder* sender,
                    const UIKit::UIEvent* event) override;
    bool canOpenURL(const Foundation::URL& url) const override;
    using ApplicationProtocol::open;
    // The using-declaration above is needed because this override would otherwise hide the base's
    // other open overloads from callers holding the adapter type.
    void open(const Foundation::URL& url, const UIKit::UIApplicationOpenExternalURLOptions& options,
              OpenCompletion completionHandler) override;
    UIKit::UIContentSizeCategory preferredContentSizeCategory() const override;

private:
    // Set at construction and never reseated, so the reference application() returns names the
    // same object for the adapter's whole life.
    const std::shared_ptr<UIKit::UIApplication> application_;
};

} // namespace TesselAppBase
