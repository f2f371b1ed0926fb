/*
 * Answers VoiceOver and text-size queries by asking its collaborators at each call, and turns
 * change notifications into handler calls. Each registration creates a block observer and wraps it
 * in a token that holds the service weakly; the token calls back into invalidate() to have the
 * observer removed. Text-size changes pass through an event filter first, which the observer block
 * and the token share.
 */
#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityService.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Traits/UIAccessibility.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationHandlerToken.hpp"
#include "TesselAppBase/Main/Utilities/EventFilters/DebounceEventFilter.hpp"

namespace TesselAppBase {

namespace {

constexpr double contentSizeDebounceDelay = 0.1;

} // namespace

AccessibilityService::AccessibilityService(std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
                                           VoiceOverQuery accessibility,
                                           std::shared_ptr<const PreferredContentSizeCategoryProviding> application)
    : notificationCenter_(std::move(notificationCenter)),
      accessibility_(accessibility),
      application_(std::move(application)) {
    // Later calls dereference both pointers without a check, so null is stopped here.
    Base::precondition(notificationCenter_ != nullptr, "AccessibilityService needs a notification centre");
    Base::precondition(application_ != nullptr, "AccessibilityService needs an application");
}

bool AccessibilityService::isVoiceOverEnabled() const { return accessibility_(); }

UIKit::UIContentSizeCategory AccessibilityService::contentSizeCategory() const {
    return application_->preferredContentSizeCategory();
}

std::shared_ptr<Storehold::HandlerToken> AccessibilityService::addVoiceOverStatusChangeHandler(Handler handler) {
    // The block holds the handler only, never the service.
    auto observer = notificationCenter_->addObserver(
        UIKit::UIAccessibility::voiceOverStatusDidChangeNotification(), nullptr, Dispatch::DispatchQueue::main(),
        [handler = std::move(handler)](const Foundation::Notification&) {
            // Calling an empty std::function throws std::bad_function_call, so an empty handler is
            // skipped.
            if (handler) handler();
        });
    // The token gets only a weak reference to the service, so holding a token does not keep the
    // service alive.
    return std::make_shared<NotificationHandlerToken>(std::move(observer), notificationCenter_, weak_from_this(),
                                                      nullptr);
}

// Each call makes a filter of its own, so handlers registered separately do not delay or swallow
// one another's runs.
std::shared_ptr<Storehold::HandlerToken> AccessibilityService::addContentSizeCategoryChangeHandler(Handler handler) {
    return addContentSizeCategoryChangeHandler(
        std::make_shared<DebounceEventFilter>(contentSizeDebounceDelay, Dispatch::DispatchQueue::main()),
        std::move(handler));
}

std::shared_ptr<Storehold::HandlerToken> AccessibilityService::addContentSizeCategoryChangeHandler(
    std::shared_ptr<EventFilter> filter, Handler handler) {
    Base::precondition(filter != nullptr, "addContentSizeCategoryChangeHandler needs an event filter");
    auto observer = notificationCenter_->addObserver(
        UIKit::UIContentSizeCategory::didChangeNotification(), nullptr, Dispatch::DispatchQueue::main(),
        [filter, handler = std::move(handler)](const Foundation::Notification&) {
            // The action takes its own copy of the handler, so it can still run after the observer
            // and its block are gone.
            filter->handle([handler] {
                if (handler) handler();
            });
        });
    return std::make_shared<NotificationHandlerToken>(std::move(observer), notificationCenter_, weak_from_this(),
                                                      std::move(filter));
}

// The token calls this from its own invalidate(), which its destructor also runs, so the reference
// must not be kept past the call.
void AccessibilityService::invalidate(const NotificationHandlerToken& token) {
    notificationCenter_->removeObserver(token.observer());
}

} // namespace TesselAppBase
