/*
 * Adapts the platform's application object to ApplicationProtocol by handing each call to the
 * wrapped UIApplication. Nothing is cached here: every getter asks the application again. The
 * shared adapter wraps the shared application, while one constructed directly wraps whatever it is
 * given.
 */
#include "TesselAppBase/Main/AppContext/UIApplicationAdapter.hpp"

#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <utility>

namespace TesselAppBase {

// The application must not be null, since the forwarding methods dereference it unchecked.
UIApplicationAdapter::UIApplicationAdapter(std::shared_ptr<UIKit::UIApplication> application)
    : application_(std::move(application)) {}

const std::shared_ptr<UIApplicationAdapter>& UIApplicationAdapter::shared() {
    // Initialised on the first call, even when threads race for it, so UIApplication::shared() is
    // asked once and its answer kept from then on.
    static const std::shared_ptr<UIApplicationAdapter> adapter =
        std::make_shared<UIApplicationAdapter>(UIKit::UIApplication::shared());
    return adapter;
}

bool UIApplicationAdapter::isNetworkActivityIndicatorVisible() const {
    return application_->isNetworkActivityIndicatorVisible();
}

void UIApplicationAdapter::setNetworkActivityIndicatorVisible(bool visible) {
    application_->setNetworkActivityIndicatorVisible(visible);
}

std::vector<std::shared_ptr<UIKit::UIWindow>> UIApplicationAdapter::windows() const { return application_->windows(); }

UIKit::UIApplicationState UIApplicationAdapter::applicationState() const { return application_->applicationState(); }

int64_t UIApplicationAdapter::applicationIconBadgeNumber() const { return application_->applicationIconBadgeNumber(); }

void UIApplicationAdapter::setApplicationIconBadgeNumber(int64_t number) {
    application_->setApplicationIconBadgeNumber(number);
}

bool UIApplicationAdapter::sendAction(const UIKit::Selector& action, UIKit::UIResponder* target,
                                      UIKit::UIResponder* sender, const UIKit::UIEvent* event) {
    return application_->sendAction(action, target, sender, event);
}

bool UIApplicationAdapter::canOpenURL(const Foundation::URL& url) const { return application_->canOpenURL(url); }

// The base's two-argument open and openLink both end here, the first with empty options, the
// second after canOpenURL has agreed and with an empty completion.
void UIApplicationAdapter::open(const Foundation::URL& url, const UIKit::UIApplicationOpenExternalURLOptions& options,
                                OpenCompletion completionHandler) {
    application_->open(url, options, std::move(completionHandler));
}

UIKit::UIContentSizeCategory UIApplicationAdapter::preferredContentSizeCategory() const {
    return application_->preferredContentSizeCategory();
}

} // namespace TesselAppBase
