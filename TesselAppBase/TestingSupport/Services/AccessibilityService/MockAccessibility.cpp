/*
 * Keeps the VoiceOver flag in one function-local static atomic that both the getter and the setter
 * go through, and checks at compile time that the mock satisfies AccessibilityProtocol.
 */
#include "TesselAppBase/TestingSupport/Services/AccessibilityService/MockAccessibility.hpp"

#include "TesselAppBase/Main/Services/AccessibilityService/AccessibilityProtocol.hpp"

#include <atomic>

namespace TesselAppBase {

static_assert(AccessibilityProtocol<MockAccessibility>);

namespace detail {

std::atomic<bool>& mockVoiceOverRunning() {
    static std::atomic<bool> running{false};
    return running;
}

} // namespace detail

// Relaxed order is enough for a lone flag: the load is atomic but orders no other memory.
bool MockAccessibility::isVoiceOverRunning() { return detail::mockVoiceOverRunning().load(std::memory_order_relaxed); }

void MockAccessibility::setIsVoiceOverRunning(bool running) {
    detail::mockVoiceOverRunning().store(running, std::memory_order_relaxed);
}

} // namespace TesselAppBase
