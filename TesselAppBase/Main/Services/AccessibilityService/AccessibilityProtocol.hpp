#pragma once

#include <concepts>

namespace TesselAppBase {

// A type that answers whether VoiceOver runs, through a static member; UIKit::UIAccessibility is
// one, and tests pass a type of their own. The service keeps the type, not an object.
template <class T>
concept AccessibilityProtocol = requires {
    { T::isVoiceOverRunning() } -> std::convertible_to<bool>;
};

} // namespace TesselAppBase
