#pragma once

#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

namespace LumoCore {

// Whether the recognizer is a one-finger, one-tap tap recognizer. The recognizer's own class
// answers (a virtual of the platform layer), so a subclass of a tap recognizer answers as one.
inline bool recognizesSingleTap(const UIKit::UIGestureRecognizer& recognizer) {
    return recognizer.recognizesSingleTap();
}

} // namespace LumoCore
