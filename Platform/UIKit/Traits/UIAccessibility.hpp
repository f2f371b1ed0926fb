#pragma once

#include "Platform/Foundation/Notifications/NotificationName.hpp"

namespace UIKit {

// The platform's accessibility settings. Headless: both are off until a test (or a host) sets
// them; setting one posts nothing.
struct UIAccessibility {
    UIAccessibility() = delete;

    static bool isVoiceOverRunning();
    static void setVoiceOverRunning(bool running);

    static bool isBoldTextEnabled();
    static void setBoldTextEnabled(bool enabled);

    // UIAccessibilityVoiceOverStatusDidChangeNotification.
    static const Foundation::NotificationName& voiceOverStatusDidChangeNotification();
};

} // namespace UIKit
