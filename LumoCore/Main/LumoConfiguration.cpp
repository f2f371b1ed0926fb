/*
 * Keeps three process-wide settings, each in its own function-local atomic created on first use,
 * so no caller depends on static initialisation order. The two preferences are plain loads and
 * stores. The bold-text flag is decided lazily from legibilityWeight() and then stays fixed until
 * it is assigned.
 */
#include "LumoCore/Main/LumoConfiguration.hpp"

#include "Platform/UIKit/Traits/UIAccessibility.hpp"

#include <atomic>

namespace LumoCore {

namespace {

std::atomic<LumoConfiguration::FontPreference>& fontPreferenceValue() {
    static std::atomic<LumoConfiguration::FontPreference> value{LumoConfiguration::FontPreference::custom};
    return value;
}

std::atomic<LumoConfiguration::LegibilityWeight>& legibilityWeightValue() {
    static std::atomic<LumoConfiguration::LegibilityWeight> value{LumoConfiguration::LegibilityWeight::useSystem};
    return value;
}

// -1 until the first read decides it, then 0 or 1.
std::atomic<std::int8_t>& boldTextValue() {
    static std::atomic<std::int8_t> value{-1};
    return value;
}

} // namespace

LumoConfiguration::FontPreference LumoConfiguration::fontPreference() {
    // Relaxed order is enough: the value stands alone and publishes no other data.
    return fontPreferenceValue().load(std::memory_order_relaxed);
}

void LumoConfiguration::setFontPreference(FontPreference preference) {
    fontPreferenceValue().store(preference, std::memory_order_relaxed);
}

LumoConfiguration::LegibilityWeight LumoConfiguration::legibilityWeight() {
    return legibilityWeightValue().load(std::memory_order_relaxed);
}

void LumoConfiguration::setLegibilityWeight(LegibilityWeight weight) {
    legibilityWeightValue().store(weight, std::memory_order_relaxed);
}

bool LumoConfiguration::isBoldTextEnabled() {
    auto& stored = boldTextValue();
    std::int8_t value = stored.load(std::memory_order_acquire);
    if (value >= 0) return value != 0;
    bool decided = false;
    switch (legibilityWeight()) {
    case LegibilityWeight::useSystem: decided = UIKit::UIAccessibility::isBoldTextEnabled(); break;
    case LegibilityWeight::bold: decided = true; break;
    case LegibilityWeight::regular: decided = false; break;
    }
    // A concurrent first read or an assignment that got there first wins.
    if (stored.compare_exchange_strong(value, decided ? 1 : 0, std::memory_order_acq_rel)) return decided;
    // The failed exchange has replaced the -1 in value with the winner's 0 or 1: if this thread
    // decided true while another assigned false, value is now 0 and false is returned.
    return value != 0;
}

void LumoConfiguration::setIsBoldTextEnabled(bool enabled) {
    // Also replaces an undecided -1, so an assignment made before the first read keeps
    // legibilityWeight() from being consulted at all.
    boldTextValue().store(enabled ? 1 : 0, std::memory_order_release);
}

} // namespace LumoCore
