#pragma once

#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityProtocol.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityServiceProtocol.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationHandlerTokenDelegate.hpp"
#include "TesselAppBase/Main/AppContext/PreferredContentSizeCategoryProviding.hpp"

#include <memory>
#include <type_traits>

namespace Foundation {
class NotificationCenter;
}

namespace TesselAppBase {

class EventFilter;

// Reads VoiceOver and the preferred text size, and registers handlers for their change
// notifications, delivered on the main queue. It keeps no list of registrations: each token
// carries what ends its own. Main thread only. Made with std::make_shared:
//   std::make_shared<AccessibilityService>(center, std::type_identity<UIKit::UIAccessibility>{}, application)
class AccessibilityService final : public AccessibilityServiceProtocol,
                                   public NotificationHandlerTokenDelegate,
                                   public std::enable_shared_from_this<AccessibilityService> {
public:
    template <AccessibilityProtocol Accessibility>
    AccessibilityService(std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
                         std::type_identity<Accessibility>,
                         std::shared_ptr<const PreferredContentSizeCategoryProviding> application)
        : AccessibilityService(std::move(notificationCenter), &isVoiceOverRunning<Accessibility>,
                               std::move(application)) {}

    bool isVoiceOverEnabled() const override;
    std::shared_ptr<Storehold::HandlerToken> addVoiceOverStatusChangeHandler(Handler handler) override;
    UIKit::UIContentSizeCategory contentSizeCategory() const override;
    // Debounced by 0.1 s on the main queue.
    std::shared_ptr<Storehold::HandlerToken> addContentSizeCategoryChangeHandler(Handler handler) override;
    // Each notification hands the handler to the filter, which decides when it runs.
    std::shared_ptr<Storehold::HandlerToken> addContentSizeCategoryChangeHandler(std::shared_ptr<EventFilter> filter,
                                                                                Handler handler);

    void invalidate(const NotificationHandlerToken& token) override;

private:
    using VoiceOverQuery = bool (*)();

    template <class Accessibility>
    static bool isVoiceOverRunning() {
        return static_cast<bool>(Accessibility::isVoiceOverRunning());
    }

    AccessibilityService(std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
                         VoiceOverQuery accessibility,
                         std::shared_ptr<const PreferredContentSizeCategoryProviding> application);

    std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    VoiceOverQuery accessibility_;
    std::shared_ptr<const PreferredContentSizeCategoryProviding> application_;
};

} // namespace TesselAppBase
