#pragma once

#include "Platform/UIKit/Bars/UIMenuElement.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace UIKit {

// A menu element that runs its handler when chosen, or an item's primary action. Made with
// UIAction::make; the handler receives the action itself.
class UIAction : public UIMenuElement {
public:
    using Handler = std::function<void(UIAction&)>;
    // Names an action so that it can be found again; empty means none.
    struct Identifier {
        std::string rawValue;
        friend bool operator==(const Identifier&, const Identifier&) = default;
    };

    static std::shared_ptr<UIAction> make(std::string title, UIImageRef image, Identifier identifier,
                                          Attributes attributes, State state, Handler handler);
    static std::shared_ptr<UIAction> make(std::string title, UIImageRef image, Handler handler) {
        return make(std::move(title), std::move(image), {}, Attributes(), State::off, std::move(handler));
    }

    const Identifier& identifier() const { return identifier_; }
    Attributes attributes() const { return attributes_; }
    State state() const { return state_; }

    // Runs the handler (every time it is asked: whether the action may run is its caller's
    // question, as a disabled or hidden element is not offered).
    void perform();

    // Use make.
    UIAction(std::string title, UIImageRef image, Identifier identifier, Attributes attributes, State state,
             Handler handler)
        : UIMenuElement(std::move(title), std::move(image)), identifier_(std::move(identifier)),
          attributes_(attributes), state_(state), handler_(std::move(handler)) {}

private:
    Identifier identifier_;
    Attributes attributes_;
    State state_;
    Handler handler_;
};

} // namespace UIKit
