#pragma once

#include "Platform/UIKit/View/Selector.hpp"

#include <memory>

namespace UIKit {
class UIEvent;
class UIResponder;
} // namespace UIKit

namespace TesselAppBase {

class ApplicationProtocol;

// The current first responder, found by sending findFirstResponder(sender:) to no target through
// the application; null when no responder received it or it is gone since. Main thread.
std::shared_ptr<UIKit::UIResponder> findFirst(ApplicationProtocol& application);

// The action findFirst sends: every responder answers it by remembering itself.
void findFirstResponder(UIKit::UIResponder& receiver, UIKit::UIResponder* sender);

// Its selector, "findFirstResponderWithSender:", registered as an action every responder answers
// on first use.
const UIKit::Selector& findFirstResponderSelector();

} // namespace TesselAppBase
