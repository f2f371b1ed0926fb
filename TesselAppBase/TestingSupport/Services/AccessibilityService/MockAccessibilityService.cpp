/*
 * Implements the protocol side of the accessibility double: a call first appends its invocation,
 * then either returns the stubbed result or wraps the handler in a test token. The token is both
 * stored and returned, so the double and the caller share one object.
 */
#include "TesselAppBase/TestingSupport/Services/AccessibilityService/MockAccessibilityService.hpp"

#include <utility>

namespace TesselAppBase {

MockAccessibilityService::MockAccessibilityService() = default;
MockAccessibilityService::~MockAccessibilityService() = default;

bool MockAccessibilityService::isVoiceOverEnabled() const {
    invocations_.push_back(Invocation::isVoiceOverEnabled());
    return isVoiceOverEnabledResult_;
}

std::shared_ptr<Storehold::HandlerToken> MockAccessibilityService::addVoiceOverStatusChangeHandler(Handler handler) {
    invocations_.push_back(Invocation::addVoiceOverStatusChangeHandler());
    auto token = std::make_shared<HandlerToken>(std::move(handler));
    // The list's own share keeps the token alive even if the caller drops the returned one, so
    // tokens pile up, oldest first.
    addVoiceOverStatusChangeHandlers_.push_back(token);
    return token;
}

UIKit::UIContentSizeCategory MockAccessibilityService::contentSizeCategory() const {
    invocations_.push_back(Invocation::contentSizeCategory());
    return contentSizeCategoryResult_;
}

std::shared_ptr<Storehold::HandlerToken> MockAccessibilityService::addContentSizeCategoryChangeHandler(Handler handler) {
    invocations_.push_back(Invocation::addContentSizeCategoryChangeHandler());
    auto token = std::make_shared<HandlerToken>(std::move(handler));
    // Goes to a list of its own, so a test can fire size changes without VoiceOver changes.
    addContentSizeCategoryChangeHandlers_.push_back(token);
    return token;
}

} // namespace TesselAppBase
