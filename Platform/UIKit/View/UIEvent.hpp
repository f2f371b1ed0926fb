#pragma once

#include "Platform/UIKit/View/UITouch.hpp"

#include <cstdint>
#include <utility>

namespace UIKit {

// A touch event: every touch that is down, and when it happened.
class UIEvent {
public:
    enum class EventType : int64_t { touches = 0, motion = 1, remoteControl = 2, presses = 3 };

    UIEvent() = default;
    UIEvent(UITouchSet touches, double timestamp) : touches_(std::move(touches)), timestamp_(timestamp) {}

    EventType type() const { return EventType::touches; }
    double timestamp() const { return timestamp_; }
    const UITouchSet& allTouches() const { return touches_; }
    // The touches whose hit view is this view.
    UITouchSet touches(const UIView& view) const;
    UITouchSet touches(const UIWindow& window) const;

private:
    UITouchSet touches_;
    double timestamp_ = 0;
};

} // namespace UIKit
