#pragma once

#include "Platform/UIKit/View/Selector.hpp"

#include <functional>

namespace UIKit {

class UIEvent;
class UIResponder;

// Where an action sent to no target goes. By default it is UIResponder::sendActionToFirstResponder
// (from the first responder up the chain, else from the sender); a test may install its own
// route. Main thread only.
class UIActionRouting {
public:
    // True when a receiver performed the action.
    using Route = std::function<bool(const Selector& action, UIResponder* sender, const UIEvent* event)>;

    static bool sendToFirstResponder(const Selector& action, UIResponder* sender, const UIEvent* event);
    // A null route brings the default back.
    static void setRoute(Route route);

    // From `start` (included) up its next() chain; false when nobody answers.
    static bool sendAlongResponderChain(const Selector& action, UIResponder& start, UIResponder* sender,
                                        const UIEvent* event);

private:
    static Route& route();
};

} // namespace UIKit
