/*
 * Keeps the VoiceOver and bold text settings as two independent process-wide atomics. The setters
 * only store, so code that changes the VoiceOver setting must post the notification named here
 * itself if observers are to hear of it.
 */
#include "Platform/UIKit/Traits/UIAccessibility.hpp"

#include <atomic>

namespace UIKit {

namespace {

std::atomic<bool>& voiceOverRunning() {
    static std::atomic<bool> value{false};
    return value;
}

std::atomic<bool>& boldTextEnabled() {
    static std::atomic<bool> value{false};
    return value;
}

} // namespace

// Relaxed order makes each flag consistent by itself but promises nothing about the order in which
// changes to both are seen.
bool UIAccessibility::isVoiceOverRunning() { return voiceOverRunning().load(std::memory_order_relaxed); }

void UIAccessibility::setVoiceOverRunning(bool running) {
    voiceOverRunning().store(running, std::memory_order_relaxed);
}

bool UIAccessibility::isBoldTextEnabled() { return boldTextEnabled().load(std::memory_order_relaxed); }

void UIAccessibility::setBoldTextEnabled(bool enabled) { boldTextEnabled().store(enabled, std::memory_order_relaxed); }

const Foundation::NotificationName& UIAccessibility::voiceOverStatusDidChangeNotification() {
    static const Foundation::NotificationName name("UIAccessibilityVoiceOverStatusDidChangeNotification");
    return name;
}

} // namespace UIKit
