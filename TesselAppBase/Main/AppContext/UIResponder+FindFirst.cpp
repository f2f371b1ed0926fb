/*
 * Finds the first responder through a side effect, since sending an action returns no receiver. An
 * action sent without a target is routed by UIKit to the first responder, whose registered handler
 * stores that object in one static weak pointer. The lookup then reads the pointer back, so
 * clearing, sending and reading must stay in this order.
 */
#include "TesselAppBase/Main/AppContext/UIResponder+FindFirst.hpp"

#include "Platform/UIKit/View/UIResponder.hpp"
#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"

namespace TesselAppBase {

namespace detail {

// _currentFirstResponder: weak, so a lookup never keeps a responder alive.
std::weak_ptr<UIKit::UIResponder>& currentFirstResponder() {
    static std::weak_ptr<UIKit::UIResponder> responder;
    return responder;
}

} // namespace detail

const UIKit::Selector& findFirstResponderSelector() {
    static const UIKit::Selector selector = [] {
        UIKit::Selector made("findFirstResponderWithSender:");
        UIKit::UIResponder::registerSharedAction(made, [](UIKit::UIResponder& receiver, UIKit::UIResponder* sender,
                                                          const UIKit::UIEvent*) { findFirstResponder(receiver, sender); });
        return made;
    }();
    return selector;
}

void findFirstResponder(UIKit::UIResponder& receiver, UIKit::UIResponder*) {
    detail::currentFirstResponder() = receiver.weak_from_this();
}

std::shared_ptr<UIKit::UIResponder> findFirst(ApplicationProtocol& application) {
    // Without the reset, a send nobody answers would return the responder found by an earlier
    // lookup.
    detail::currentFirstResponder().reset();
    (void)application.sendAction(findFirstResponderSelector(), nullptr, nullptr, nullptr);
    return detail::currentFirstResponder().lock();
}

} // namespace TesselAppBase
