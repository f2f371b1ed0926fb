#pragma once

#include "Platform/UIKit/View/Selector.hpp"

namespace UIKit {

class UIEvent;
class UIResponder;

// A responder that answers actions by name: what an action sent to no target is delivered to
// (the first one along the responder chain that can perform it). Mixed into a responder class
// and found with dynamic_cast.
class UIActionResponder {
public:
    virtual ~UIActionResponder() = default;

    // canPerformAction(_:withSender:): whether this responder answers the action.
    virtual bool canPerformAction(const Selector& action, UIResponder* sender) const = 0;
    virtual void performAction(const Selector& action, UIResponder* sender, const UIEvent* event) = 0;
};

} // namespace UIKit
