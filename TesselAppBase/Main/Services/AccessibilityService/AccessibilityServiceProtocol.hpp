#pragma once

#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

#include <functional>
#include <memory>

namespace TesselAppBase {

// VoiceOver and text-size settings, and handlers that run when they change. Each handler stays
// registered until its token is invalidated or released.
class AccessibilityServiceProtocol {
public:
    using Handler = std::function<void()>;

    virtual ~AccessibilityServiceProtocol() = default;

    virtual bool isVoiceOverEnabled() const = 0;
    virtual std::shared_ptr<Storehold::HandlerToken> addVoiceOverStatusChangeHandler(Handler handler) = 0;
    virtual UIKit::UIContentSizeCategory contentSizeCategory() const = 0;
    virtual std::shared_ptr<Storehold::HandlerToken> addContentSizeCategoryChangeHandler(Handler handler) = 0;

protected:
    AccessibilityServiceProtocol() = default;
    AccessibilityServiceProtocol(const AccessibilityServiceProtocol&) = default;
    AccessibilityServiceProtocol& operator=(const AccessibilityServiceProtocol&) = default;
};

} // namespace TesselAppBase
